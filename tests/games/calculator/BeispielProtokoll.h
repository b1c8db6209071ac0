// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// A protocol of a finished calculator round with two wrong answers, for
// the tests of the printout.

#include "RechnerProtokoll.h"

inline RechnerProtokoll beispielProtokoll()
{
    RechnerProtokoll p;
    p.feldName = QStringLiteral("Jörg");
    p.feldAufgabenart = QStringLiteral("Division im ZR bis 200");
    p.feldSofortGeloest = QStringLiteral("8");
    p.feldMitHilfe = QStringLiteral("1");
    p.feldNichtGeloest = QStringLiteral("1");
    p.LblAufgabe[0] = QStringLiteral("42:3 = __");
    p.LblGerechnet[0] = QStringLiteral("42:3 = 12");
    p.LblMitHilfe[0] = QStringLiteral("ja");
    p.LblAufgabe[1] = QStringLiteral("__:5 = 7");
    p.LblGerechnet[1] = QStringLiteral("3:5 = 7");
    p.LblMitHilfe[1] = QStringLiteral("nein");
    return p;
}
