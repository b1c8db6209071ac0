// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// The tasks of a memory game: ten tasks and their results, one pair each.

constexpr int memoryPaare = 10;
constexpr int memoryKarten = 2 * memoryPaare;
constexpr int memoryFesteSaetze = 4;
constexpr int memoryReiheMin = 2;
constexpr int memoryReiheMax = 99;

struct MemoryAufgabenSatz {
    std::array<QString, memoryPaare> aufgabenText;   // pair 1 at index 0
    std::array<qint16, memoryPaare> ergebnis{};
};

// One of the four fixed sets (nummer 0..3; other numbers are brought into it).
MemoryAufgabenSatz festerSatz(int nummer, bool dividieren);

// The ten tasks of row R. Both numbers are written with a leading blank where
// a sign would stand, so 3 times 7 reads " 3 *  7" and 70 divided by 7 " 70 :  7".
// Multiplication runs from 0 * R to 9 * R, division from R : R to 10R : R.
MemoryAufgabenSatz reihenSatz(int reihe, bool dividieren);

// What the card of a result shows: the number without any blank.
QString ergebnisText(qint16 ergebnis);
