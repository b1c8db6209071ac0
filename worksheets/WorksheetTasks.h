// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "RandomNumber.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class Platform;

// One worksheet task: for a multiplication the two factors and the product,
// for a division the dividend, the divisor and the quotient.
struct Aufgabe {
    qint32 erste = 0;      // first number (factor or dividend)
    qint32 zweite = 0;     // second number (factor or divisor)
    qint32 ergebnis = 0;   // result (product or quotient)

    friend bool operator==(const Aufgabe&, const Aufgabe&) = default;
};

using Aufgabenblock = QList<Aufgabe>;

// n new tasks of the type blattTyp whose results are asked (blocks 1 and 2 of
// a three-block sheet, every block of the written sheets). blattReihe is the
// chosen row of "1x1ausw" and ignored by all other types. Before every task
// the time of day is mixed into the random source (platform.randomize()),
// then the first value and the second value are drawn, in this order.
// A key without a rule gives an empty list and draws nothing.
Aufgabenblock zieheAufgaben(const QString& blattTyp, qint16 blattReihe, int n, Platform& platform);

// n new tasks whose first numbers are asked (block 3 of a three-block sheet);
// the multiplication types draw from their own, shifted ranges. Only the
// twelve three-block types have a rule; every other key gives an empty list.
Aufgabenblock zieheLueckenaufgaben(const QString& blattTyp, qint16 blattReihe, int n,
                                   Platform& platform);
