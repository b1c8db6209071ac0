// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ProtokollSatz.h"

#include <QDate>
#include <QString>
#include <array>

// The work protocol of one run in memory: what the runner fills and the
// protocol window shows, prints and saves.
struct ProtokollZeile {
    QString aufgabe;
    QString versuch1;
    QString versuch2;
    QString versuch3;
    QString hilfe;
    QString zeit;

    bool operator==(const ProtokollZeile&) const = default;
};

struct ProtokollDaten {
    QString name;
    QString datum;
    QString modus;
    QString aufgabendatei;
    QString aufgaben;
    QString richtig;
    QString mitHilfe;
    QString falsch;
    std::array<ProtokollZeile, 20> zeilen;

    void leeren() { *this = ProtokollDaten(); }

    // The record saved in a protocol file: the texts cut to their widths,
    // the counts read from the header's numbers (nearest whole number), the
    // number of tasks as given (the shared anzAufgaben).
    ProtokollSatz satz(qint16 anzAufgaben) const;

    // The date of a run as the protocol shows and saves it: day and month
    // without leading zeros, two-digit year, each separated by a full stop
    // ("5.3.97"), whatever the system's language.
    static QString datumText(const QDate& tag);
};
