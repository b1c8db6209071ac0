#include "ProtokollDruck.h"

namespace ProtokollDruck {

namespace {

const QString strich(95, QLatin1Char('_'));

} // namespace

Druckdokument arbeitsprotokoll(const ProtokollDaten& d, int anzAufgaben)
{
    Druckdokument doc(12);
    doc.setzeQuerformat(true);   // the time column starts at 100
    doc.leerzeile();
    doc.zeileInSpalten({{1, QStringLiteral("Name:")}, {15, d.name}, {35, QStringLiteral("Datum:")}, {45, d.datum},
                        {60, QStringLiteral("Modus:")}, {70, d.modus}});
    doc.leerzeile();
    doc.zeileInSpalten({{1, QStringLiteral("Aufgabendatei:")}, {35, d.aufgabendatei}});
    doc.leerzeile();
    doc.zeileInSpalten({{20, QStringLiteral("Aufgaben:")}, {35, d.aufgaben}});
    doc.zeileInSpalten({{20, QStringLiteral("richtig:")}, {35, d.richtig}});
    doc.zeileInSpalten({{20, QStringLiteral("mit Hilfe:")}, {35, d.mitHilfe}});
    doc.zeileInSpalten({{20, QStringLiteral("falsch:")}, {35, d.falsch}});
    doc.leerzeile(2);
    doc.setzeSchriftgroesse(10);
    doc.beginneTabellenkopf();
    doc.zeile({{1, QStringLiteral("Nr.")}, {5, QStringLiteral("Aufgabe")}, {25, QStringLiteral("1.Versuch")},
               {45, QStringLiteral("2.Versuch")}, {65, QStringLiteral("3.Versuch")}, {85, QStringLiteral("Hilfe")},
               {100, QStringLiteral("Zeit")}});
    doc.leerzeile();
    doc.zeile(strich);
    doc.beginneTabellenzeilen();
    const int n = qBound(0, anzAufgaben, int(d.zeilen.size()));
    for (int k = 0; k < n; ++k) {
        const ProtokollZeile& z = d.zeilen[k];
        // The number as a number is printed with a leading blank (its sign).
        doc.tabellenzeile({{1, QLatin1Char(' ') + QString::number(k + 1)}, {5, z.aufgabe}, {25, z.versuch1},
                           {45, z.versuch2}, {65, z.versuch3}, {85, z.hilfe}, {100, z.zeit}},
                          strich);
    }
    doc.endeTabelle();
    return doc;
}

Druckdokument protokollListe(const QList<ProtokollSatz>& saetze)
{
    Druckdokument doc(10);
    doc.setzeQuerformat(true);   // "falsch" starts at column 105
    doc.leerzeile();
    doc.beginneTabellenkopf();
    doc.zeile({{1, QStringLiteral("Name")}, {15, QStringLiteral("Datum")}, {25, QStringLiteral("Datei")},
               {45, QStringLiteral("Modus")}, {60, QStringLiteral("Aufgaben")}, {75, QStringLiteral("richtig")},
               {90, QStringLiteral("mit Hilfe")}, {105, QStringLiteral("falsch")}});
    doc.leerzeile();
    doc.zeile(strich);
    doc.beginneTabellenzeilen();
    // A task file's name has up to 20 characters, one more than its column
    // holds: a name that long goes on in the column on the next line.
    for (const ProtokollSatz& s : saetze)
        doc.tabellenzeile({{1, s.name}, {15, s.datum}, {25, s.aufgabendatei}, {45, s.modus},
                           {60, QString::number(s.aufgaben)}, {75, QString::number(s.richtig)},
                           {90, QString::number(s.mitHilfe)}, {105, QString::number(s.falsch)}},
                          strich);
    doc.endeTabelle();
    return doc;
}

}
