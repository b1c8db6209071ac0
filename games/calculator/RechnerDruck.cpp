// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "RechnerDruck.h"

namespace RechnerDruck {

// Lays out a finished protocol as a printable page: a head with name and date, the figures as
// label and value, then the error table. The texts come ready-made from the protocol, so
// fuelleProtokoll must have filled the figures beforehand; the date is taken from the parameter,
// not from feldDatum.
PrintDocument dokument(const RechnerProtokoll& p, const QString& datum)
{
    using Teil = PrintDocument::Part;
    const QString strich(80, QLatin1Char('_'));
    PrintDocument d(10);
    d.line(QList<Teil>{{5, QStringLiteral("Name:")}, {15, p.feldName}, {35, QStringLiteral("Datum:")}, {44, datum}});
    const auto absatz = [&d](const QString& titel, const QString& wert) {
        d.blankLine(2);
        d.line(QList<Teil>{{5, titel}, {25, wert}});
    };
    absatz(QStringLiteral("Aufgabenart:"), p.feldAufgabenart);
    absatz(QStringLiteral("Aufgaben:"), QStringLiteral("10"));
    absatz(QStringLiteral("sofort gelöst:"), p.feldSofortGeloest);
    absatz(QStringLiteral("mit Hilfe gelöst:"), p.feldMitHilfe);
    absatz(QStringLiteral("nicht gelöst:"), p.feldNichtGeloest);
    d.blankLine(2);
    d.line(QList<Teil>{{5, QStringLiteral("Folgende Fehler wurden gemacht:")}});
    d.blankLine(3);
    // The positions 5, 30 and 55 must match those of the rows below, or headings and entries drift
    // apart.
    d.line(QList<Teil>{{5, QStringLiteral("Aufgabe")}, {30, QStringLiteral("gerechnet wurde")},
                        {55, QStringLiteral("mit Hilfe gelöst")}});
    d.line(strich);
    // Unused rows are printed too, empty but ruled, so the table has the same length for every
    // round.
    for (int i = 0; i < RechnerProtokoll::zeilenAnzahl; ++i) {
        d.line(QList<Teil>{{5, p.LblAufgabe[size_t(i)]}, {30, p.LblGerechnet[size_t(i)]},
                            {55, p.LblMitHilfe[size_t(i)]}});
        d.line(strich);
    }
    return d;
}

}
