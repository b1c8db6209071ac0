// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// What the monkey game's tests share: the short names of the game's types
// and the scripted draw of a feeding.

#include "AffenSpiel.h"
#include "RandomFractions.h"
#include "ScriptedPlatform.h"

using Feld = AffenSpiel::Feld;
using Zustand = AffenSpiel::Zustand;
using Schritt = AffenSpiel::Schritt;

// Scripts the next feeding: k bananas for each of m monkeys and, with
// remainder, r left over (the draws k, M, r in this order).
inline void skripteFuetterung(ScriptedPlatform& p, bool mitRest, int k, int m, int r = 0)
{
    if (mitRest)
        p.pushRandom({fractionFor(k, 7, 2), fractionFor(m, 5, 2), fractionFor(r, m - 1, 1)});
    else
        p.pushRandom({fractionFor(k, 7, 2), fractionFor(m, 6, 1)});
}
