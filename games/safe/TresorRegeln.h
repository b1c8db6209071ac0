// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

class Platform;

// The rules of the safe game, without any widget.

constexpr int tresorStellen = 4;   // animals in the combination and in a guess
constexpr int tresorSymbole = 6;   // Dino, Ente, Hase, Biber, Kroko, Snake = 1..6
constexpr int tresorZeilen = 8;    // guesses

// Symbol numbers 1..6 at the positions 1..4 (index 0..3); 0 is an empty cell.
using TresorReihe = std::array<qint16, tresorStellen>;

struct TresorBewertung {
    int richtig = 0;       // right animal in the right place
    int falscherOrt = 0;   // right animal in the wrong place
    bool operator==(const TresorBewertung&) const = default;
};

// Compares a guess with the combination: first the exact places; then each
// non-exact guess position i (ascending) claims the first combination
// position j (ascending) that is neither exact nor claimed and holds the
// same animal.
TresorBewertung bewerteReihe(const TresorReihe& kombination, const TresorReihe& tipp);

// Draws a new combination: seeds the generator from the clock, then one
// fraction per position (Int(r * 6) + 1); without repeats a position draws
// again until it gets an animal that no earlier position holds.
TresorReihe zieheKombination(Platform& platform, bool wiederholungenErlaubt);

// The score of a crack in row `zeile` (1..8) after `sekunden` seconds:
// the whole part of (8 - zeile) * 1000 / sekunden * 100, kept within
// 0..32767. A crack before the first clock tick counts as one second.
qint16 tresorPunkte(int zeile, int sekunden);

// The clock display: the time of day `sekunden` after midnight, of which
// minutes and seconds are shown ("01:05" after 65 s, "00:00" after 3600 s).
QString tresorZeitText(int sekunden);
