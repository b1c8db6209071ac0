// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ProtokollSatz.h"

#include <QDate>
#include <QString>

// One saved run of a child, as the class overview reads it from a protocol
// file: the record as stored and what the overview derives from it.
struct KlassenLauf {
    ProtokollSatz satz;       // the record; its texts without trailing blanks
    QString name;             // satz.name without trailing blanks
    QString aufgabendatei;    // satz.aufgabendatei without trailing blanks
    QString modus;            // "TEST" or "ÜBUNG"
    QString kindSchluessel;   // name case-folded: "Anna" and "ANNA" are one child
    QString dateiSchluessel;  // aufgabendatei case-folded
    QDate datum;              // satz.datum as a full date
    int datei = 0;            // index of the protocol file it came from
    int nr = 0;               // its place in that file (0 = first record)

    // The share of the tasks counted right, 0 to 1 (help included, as the
    // runner counts a task solved with help as right).
    double anteil() const { return satz.aufgaben > 0 ? double(satz.richtig) / satz.aufgaben : 0.0; }

    // The order in which the runs happened: by date, then as saved.
    static bool frueher(const KlassenLauf& a, const KlassenLauf& b)
    {
        if (a.datum != b.datum)
            return a.datum < b.datum;
        if (a.datei != b.datei)
            return a.datei < b.datei;
        return a.nr < b.nr;
    }
};
