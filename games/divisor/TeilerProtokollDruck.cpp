// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TeilerProtokollDruck.h"

#include "GermanDate.h"

PrintDocument teilerProtokollDruck(const QString& spielerName, const QDate& datum,
                                   const std::array<TeilerProtokollZeile, teilerZahlenJeSpiel>& zeilen)
{
    PrintDocument d(12);
    d.blankLine();
    d.setPointSize(10);
    d.line({{5, QStringLiteral("Name:")},
             {15, spielerName},
             {35, QStringLiteral("Datum:")},
             {44, GermanDate::longDate(datum)}});
    d.blankLine();
    for (const TeilerProtokollZeile& z : zeilen) {
        d.blankLine();
        // "Teiler von 72" runs past column 20, so each list starts a line of its own.
        d.line({{10, QStringLiteral("Teiler von ") + z.zahlText()},
                 {20, QStringLiteral("gefunden:")},
                 {41, z.gefundenText()},
                 {20, QStringLiteral("nicht gefunden:")},
                 {41, z.nichtGefundenText()}});
    }
    d.blankLine();
    return d;
}
