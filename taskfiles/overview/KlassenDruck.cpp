// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "KlassenDruck.h"

#include "GermanDate.h"
#include "KinderModell.h"

namespace KlassenDruck {

namespace {

// A text cut to the room before the next column.
QString passend(const QString& text, int breite)
{
    // The ellipsis takes up one of the places: "Maximilian" has ten letters and becomes
    // "Maximili…" in a column of nine.
    return text.size() > breite ? text.left(breite - 1) + QStringLiteral("…") : text;
}

// The head both printouts share: the title at 12 point, then the folder and the filter at 10
// point. The size stays at 10 for the table that follows.
void kopfZeilen(PrintDocument& doc, const Kopf& kopf, const QString& titel)
{
    doc.setLandscape(true);
    doc.setPointSize(12);
    doc.blankLine();
    doc.line(QStringLiteral("Klassenübersicht: ") + titel);
    doc.setPointSize(10);
    doc.blankLine();
    doc.line({{1, QStringLiteral("Klassenordner:")}, {16, kopf.ordner}});
    doc.line({{1, QStringLiteral("Auswahl:")}, {16, filterText(kopf)}});
    doc.blankLine();
}

// The rule above and below the table, long enough to reach past the last column of the results,
// which ends at 94 + 14.
const QString strich(110, QLatin1Char('_'));

} // namespace

PrintDocument laeufe(const Kopf& kopf, const QList<KlassenLauf>& laeufe)
{
    PrintDocument doc;
    kopfZeilen(doc, kopf, QStringLiteral("Ergebnisse"));
    // The numbers are the columns' starting places. The rows below repeat them, so a column moved
    // here has to be moved there too.
    doc.line({{1, QStringLiteral("Name")}, {11, QStringLiteral("Datum")}, {23, QStringLiteral("Aufgabendatei")},
               {45, QStringLiteral("Modus")}, {53, QStringLiteral("Aufgaben")}, {64, QStringLiteral("richtig")},
               {74, QStringLiteral("mit Hilfe")}, {85, QStringLiteral("falsch")}, {94, QStringLiteral("Anteil richtig")}});
    doc.line(strich);
    // The widths match the lengths of the titles (8 for "Aufgaben", 7 for "richtig"), so numbers
    // end under the last letter of their title.
    auto rechts = [](const QString& t, int breite) { return t.rightJustified(breite); };
    for (const KlassenLauf& l : laeufe)
        doc.line({{1, passend(l.name, 9)}, {11, GermanDate::numericDate(l.datum)}, {23, passend(l.aufgabendatei, 21)},
                   {45, l.modus}, {53, rechts(QString::number(l.satz.aufgaben), 8)},
                   {64, rechts(QString::number(l.satz.richtig), 7)}, {74, rechts(QString::number(l.satz.mitHilfe), 9)},
                   {85, rechts(QString::number(l.satz.falsch), 6)},
                   {94, rechts(KlassenAuswertung::prozent(l.anteil()), 14)}});
    doc.line(strich);
    doc.blankLine();
    // Summed over the runs passed in, so the line agrees with the filter in the head.
    doc.line(QStringLiteral("Zusammen: ") + KlassenAuswertung::summe(laeufe).text());
    return doc;
}

// One row per child in the order given, and further lines for a child with more than one reason.
PrintDocument kinder(const Kopf& kopf, const QList<KindZeile>& kinder)
{
    PrintDocument doc;
    kopfZeilen(doc, kopf, QStringLiteral("Kinder"));
    doc.line({{1, QStringLiteral("Hilfe")}, {9, QStringLiteral("Name")}, {19, QStringLiteral("Läufe")},
               {26, QStringLiteral("zuletzt am")}, {38, QStringLiteral("zuletzt mit")}, {60, QStringLiteral("letztes")},
               {70, QStringLiteral("Durchschn.")}, {82, QStringLiteral("Trend")}, {96, QStringLiteral("Hinweis")}});
    doc.line(strich);
    for (const KindZeile& k : kinder) {
        QList<PrintDocument::Part> teile = {
            {1, k.brauchtHilfe ? KinderModell::hilfeZeichen() : QString()}, {9, passend(k.name, 9)},
            {19, QString::number(k.laeufe).rightJustified(5)}, {26, GermanDate::numericDate(k.letzter.datum)},
            {38, passend(k.letzter.aufgabendatei, 21)},
            {60, KlassenAuswertung::prozent(k.letzter.anteil()).rightJustified(8)},
            {70, KlassenAuswertung::prozent(k.durchschnitt).rightJustified(10)},
            {82, KlassenAuswertung::trendText(k.trend)}};
        // The part is added only when there is a reason, since first() must not be called on an
        // empty list.
        if (!k.gruende.isEmpty())
            teile.append({96, k.gruende.first()});
        doc.line(teile);
        // Starts at 1 because the first reason already stands in the child's row; the others go
        // below it in the same column.
        for (qsizetype i = 1; i < k.gruende.size(); ++i)
            doc.line({{96, k.gruende[i]}});
    }
    doc.line(strich);
    // Counted from the rows printed, so both numbers in the closing line speak of the same
    // children.
    int hilfe = 0;
    for (const KindZeile& k : kinder)
        hilfe += k.brauchtHilfe ? 1 : 0;
    doc.blankLine();
    doc.line(QStringLiteral("%1 Kinder, davon brauchen %2 Hilfe (%3).")
                  .arg(kinder.size())
                  .arg(hilfe)
                  .arg(KinderModell::hilfeZeichen()));
    return doc;
}

} // namespace KlassenDruck
