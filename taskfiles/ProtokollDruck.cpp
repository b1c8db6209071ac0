// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ProtokollDruck.h"

namespace ProtokollDruck {

namespace {

const QString strich(95, QLatin1Char('_'));

} // namespace

PrintDocument arbeitsprotokoll(const ProtokollDaten& d, int anzAufgaben)
{
    PrintDocument doc(12);
    doc.setLandscape(true);   // the time column starts at 100
    doc.blankLine();
    doc.lineInColumns({{1, QStringLiteral("Name:")}, {15, d.name}, {35, QStringLiteral("Datum:")}, {45, d.datum},
                        {60, QStringLiteral("Modus:")}, {70, d.modus}});
    doc.blankLine();
    doc.lineInColumns({{1, QStringLiteral("Aufgabendatei:")}, {35, d.aufgabendatei}});
    doc.blankLine();
    doc.lineInColumns({{20, QStringLiteral("Aufgaben:")}, {35, d.aufgaben}});
    doc.lineInColumns({{20, QStringLiteral("richtig:")}, {35, d.richtig}});
    doc.lineInColumns({{20, QStringLiteral("mit Hilfe:")}, {35, d.mitHilfe}});
    doc.lineInColumns({{20, QStringLiteral("falsch:")}, {35, d.falsch}});
    doc.blankLine(2);
    doc.setPointSize(10);
    doc.beginTableHeading();
    doc.line({{1, QStringLiteral("Nr.")}, {5, QStringLiteral("Aufgabe")}, {25, QStringLiteral("1.Versuch")},
               {45, QStringLiteral("2.Versuch")}, {65, QStringLiteral("3.Versuch")}, {85, QStringLiteral("Hilfe")},
               {100, QStringLiteral("Zeit")}});
    doc.blankLine();
    doc.line(strich);
    doc.beginTableRows();
    const int n = qBound(0, anzAufgaben, int(d.zeilen.size()));
    for (int k = 0; k < n; ++k) {
        const ProtokollZeile& z = d.zeilen[k];
        // The number as a number is printed with a leading blank (its sign).
        doc.tableRow({{1, QLatin1Char(' ') + QString::number(k + 1)}, {5, z.aufgabe}, {25, z.versuch1},
                           {45, z.versuch2}, {65, z.versuch3}, {85, z.hilfe}, {100, z.zeit}},
                          strich);
    }
    doc.endTable();
    return doc;
}

PrintDocument protokollListe(const QList<ProtokollSatz>& saetze)
{
    PrintDocument doc(10);
    doc.setLandscape(true);   // "falsch" starts at column 105
    doc.blankLine();
    doc.beginTableHeading();
    doc.line({{1, QStringLiteral("Name")}, {15, QStringLiteral("Datum")}, {25, QStringLiteral("Datei")},
               {45, QStringLiteral("Modus")}, {60, QStringLiteral("Aufgaben")}, {75, QStringLiteral("richtig")},
               {90, QStringLiteral("mit Hilfe")}, {105, QStringLiteral("falsch")}});
    doc.blankLine();
    doc.line(strich);
    doc.beginTableRows();
    // A task file's name has up to 20 characters, one more than its column
    // holds: a name that long goes on in the column on the next line.
    for (const ProtokollSatz& s : saetze)
        doc.tableRow({{1, s.name}, {15, s.datum}, {25, s.aufgabendatei}, {45, s.modus},
                           {60, QString::number(s.aufgaben)}, {75, QString::number(s.richtig)},
                           {90, QString::number(s.mitHilfe)}, {105, QString::number(s.falsch)}},
                          strich);
    doc.endTable();
    return doc;
}

}
