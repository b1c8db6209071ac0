// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "WrittenSheets.h"

#include "Platform.h"

namespace {

// Lays out written multiplication and division sheets as plain text. The baue functions draw
// blocks through ziehe and zieheAufgaben and hand them to the schreibe functions, which use no
// random source, so the same blocks and fields give the same text. Indents, number widths,
// operator sign and rule come from BlattFelder, and columns line up only in a fixed-pitch font.
// Multiplication collects lines and joins them, while division ends each line as it goes; hence
// only the division sheet closes with a line end.
QString schriftlicheAufgabe(const Aufgabe& a, const BlattFelder& felder)
{
    return felder.einzugAufgabe + zahlInBreite(a.erste, felder.breite1) + felder.rechenzeichen
        + zahlInBreite(a.zweite, felder.breite2);
}

void leerzeilen(QStringList& zeilen, int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        zeilen << QString();
}

// Blocks are drawn one after the other from the same platform, so the order of the list is also
// the order of the random draws.
QList<Aufgabenblock> ziehe(const BlattFelder& felder, int bloecke, int n, Platform& platform)
{
    QList<Aufgabenblock> liste;
    for (int b = 0; b < bloecke; ++b)
        liste << zieheAufgaben(felder.blattTyp, felder.blattReihe, n, platform);
    return liste;
}

} // namespace

QString schreibeSchriftlicheMultiplikation(const BlattFelder& felder,
                                           const QString& ueberschriftText,
                                           const QList<Aufgabenblock>& bloecke)
{
    QStringList zeilen;
    zeilen << felder.einzugUeberschrift + ueberschriftText;
    leerzeilen(zeilen, 2);
    for (int b = 0; b < bloecke.size(); ++b) {
        const Aufgabenblock& block = bloecke[b];
        QString aufgaben;
        QString striche;
        QList<qint32> produkte;
        for (const Aufgabe& a : block) {
            aufgaben += schriftlicheAufgabe(a, felder);
            // The rule repeats the task's indent. From the second task on it stays below its
            // numbers only if rechenstrich is as wide as the task text after the indent.
            striche += felder.einzugAufgabe + felder.rechenstrich;
            produkte << a.ergebnis;
        }
        zeilen << aufgaben << striche;
        leerzeilen(zeilen, 4);
        zeilen << trennlinie() << QString() << loesungszeile(produkte, felder) << trennlinie();
        // With four blocks the gaps are 1, 2 and 1 empty lines, the wider one in the middle of the
        // sheet; none follows the last block.
        if (b < bloecke.size() - 1)
            leerzeilen(zeilen, b == 1 ? 2 : 1);
    }
    // The closing separator is the last line, without a line end.
    return zeilen.join(zeilenende());
}

QString schreibeSchriftlicheDivision(const BlattFelder& felder, const QString& ueberschriftText,
                                     const QList<Aufgabenblock>& bloecke)
{
    QString text = felder.einzugUeberschrift + ueberschriftText + zeilenende();
    text += zeilenende() + zeilenende();
    auto zeile = [&](const QString& z) { text += z + zeilenende(); };
    for (const Aufgabenblock& block : bloecke) {
        QString reihe;
        QList<qint32> quotienten;
        for (int i = 0; i < block.size(); ++i) {
            reihe += schriftlicheAufgabe(block[i], felder) + QStringLiteral(" = ") + antwortLuecke();
            quotienten << block[i].ergebnis;
            // A block of six fills two rows: tasks 0 to 2 are written here with eight empty lines
            // for working, tasks 3 to 5 after the loop with seven.
            if (i == 2) {
                zeile(reihe);
                reihe.clear();
                for (int k = 0; k < 8; ++k)
                    zeile(QString());
            }
        }
        zeile(reihe);
        for (int k = 0; k < 7; ++k)
            zeile(QString());
        zeile(trennlinie());
        zeile(QString());
        zeile(loesungszeile(quotienten, felder));
        zeile(trennlinie());
        // Two empty lines after every block, also after the last one.
        zeile(QString());
        zeile(QString());
    }
    return text;
}

QString baueSchriftlicheMultiplikation(const BlattFelder& felder, const QString& ueberschriftText,
                                       Platform& platform)
{
    return schreibeSchriftlicheMultiplikation(felder, ueberschriftText,
                                              ziehe(felder, 4, 4, platform));
}

QString baueSchriftlicheDivision(const BlattFelder& felder, const QString& ueberschriftText,
                                 Platform& platform)
{
    return schreibeSchriftlicheDivision(felder, ueberschriftText, ziehe(felder, 2, 6, platform));
}
