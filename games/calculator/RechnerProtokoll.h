// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>
#include <array>

// What the protocol window "Übungsprotokoll" shows: the round's figures and
// one row per wrong answer. It lives with the calculator, so the protocol
// keeps its rows while its window is closed.
struct RechnerProtokoll {
    static constexpr int zeilenAnzahl = 10;

    QString feldName;
    QString feldDatum;
    QString feldAufgabenart;
    QString Bezeichnung6;        // the number of tasks
    QString feldSofortGeloest;
    QString feldMitHilfe;
    QString feldNichtGeloest;
    std::array<QString, zeilenAnzahl> LblAufgabe{};
    std::array<QString, zeilenAnzahl> LblGerechnet{};
    std::array<QString, zeilenAnzahl> LblMitHilfe{};

    // leereProtokoll: every field and every row empty.
    void leere() { *this = RechnerProtokoll{}; }
};
