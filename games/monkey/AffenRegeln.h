// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>
#include <QtGlobal>

class Platform;

// The monkey game's numbers, draws and messages: the child shares N bananas
// among M monkeys, says how many each gets (and, in the harder kind, how
// many are left over), then writes the division and the multiplication.

constexpr int affenMax = 6;                 // monkey boxes
constexpr int bananenJeAffeMax = 8;         // banana places in one monkey box
constexpr int kistenSpalten = 12;           // the banana box's grid
constexpr int kistenZeilen = 4;
constexpr int kistenPlaetze = kistenSpalten * kistenZeilen;   // 48
// With a remainder a feeding can bring 6 * 8 + 5 = 53 bananas: the box has a
// fifth row with the places 48 to 52, so that every banana can be seen.
constexpr int extraPlaetze = 5;
constexpr int bananenPlaetze = kistenPlaetze + extraPlaetze;   // 53
constexpr int fuetterungenJeSpiel = 10;
constexpr int fehlerAbzug = -10;            // a wrong entry
constexpr int hoechsterAbzug = -100;        // a feeding never costs more
constexpr int punkteJeFuetterung = 100;

// The place index shown at row z (0 = top), column s (0 = left) of the banana
// box: the places 0 to N - 1 are filled and lie scattered over the box.
// Rows 0 to 3 are the grid; row 4 holds only the places 48 to 52, at the
// columns where kistenPlatz gives them (-1 elsewhere).
int kistenPlatz(int zeile, int spalte);

// What the child typed, read as the program reads every answer box: the
// leading number, rounded to the nearest whole number (halves to even); no
// number is 0. Kept as a double, so that a number of any size compares
// correctly and never wraps round into a right answer.
double leseAntwort(const QString& text);

struct Fuetterung {
    qint16 bananenGesamt = 0;   // N
    qint16 anzahlAffen = 0;     // M
    qint16 bananenJeAffe = 0;   // k
    qint16 rest = 0;            // r
};

// A new feeding of the given kind. The generator is seeded from the clock,
// then k, M and (with remainder) r are drawn in this order.
Fuetterung zieheFuetterung(Platform& platform, bool mitRest);

// --- the game's messages -------------------------------------------------------
namespace AffenText {
QString gleichGehtsLos();
QString auftrag(int bananen, int affen);
QString reichtNichtFuerEinen();
QString nochBananenUebrig();
QString reichenNicht(int jeAffe);
QString mehrUebrig();
QString restFalsch();
QString fuerJedenNochUebrig();
QString reichenSieNicht(int jeAffe);
QString schauNachBananen();
QString schauNachAffen();
QString schauNachJeAffe();
QString schauNachRest();
QString schauNachZusammen();
QString super();
QString fertig(int aufgaben);
} // namespace AffenText
