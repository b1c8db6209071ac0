// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// Plays the safe ("Tresor") that a game has just opened, through its
// controls: the combination is scripted, "Start" pressed, the clock ticked,
// row 1 set to the combination and compared. A whole-path test of a game
// uses it between the game's end and "Beenden".

#include "RandomFractions.h"
#include "TestSupport.h"

#include <QMetaObject>
#include <QTest>
#include <array>

namespace SafeRound {

// The palette's animals by symbol number 1..6.
inline QString animal(int symbol)
{
    static const char* const names[] = {"Dino", "Ente", "Hase", "Biber", "Kroko", "Snake"};
    return QLatin1String(names[symbol - 1]);
}

// Cracks the safe in row 1 after the given clock seconds; the score is
// (8 - 1) * 1000 / seconds * 100.
inline void crackInRowOne(TestEnv& env, QWidget* safe, const std::array<int, 4>& combination,
                          int seconds)
{
    for (int symbol : combination)
        env.platform.pushRandom({fractionFor(symbol, 6, 1)});
    click(safe, QStringLiteral("cmdStart"));
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(control<QWidget>(safe, animal(combination[i])), Qt::LeftButton);
        QTest::mouseClick(control<QWidget>(safe, arrayName(QStringLiteral("lblV1"), i + 1)), Qt::LeftButton);
    }
    for (int s = 0; s < seconds; ++s)
        QMetaObject::invokeMethod(safe, "Timer1_Timer");
    click(safe, QStringLiteral("cmdVergleichen"));
}

inline void leave(QWidget* safe) { click(safe, QStringLiteral("cmdBeenden")); }

} // namespace SafeRound
