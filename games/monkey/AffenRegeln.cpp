// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "AffenRegeln.h"

#include "Platform.h"
#include "TypedNumbers.h"
#include "RandomNumber.h"

namespace {

// The banana box's places by row and column; the fifth row holds the places
// that only a feeding of more than 48 bananas fills, spread over the row.
constexpr int kistenOrdnung[kistenZeilen + 1][kistenSpalten] = {
    {35, 1, 2, 36, 19, 13, 9, 15, 30, 14, 42, 46},
    {5, 33, 39, 7, 16, 37, 18, 6, 10, 26, 41, 45},
    {8, 38, 0, 4, 32, 21, 22, 12, 17, 11, 43, 47},
    {24, 25, 27, 23, 34, 29, 20, 31, 3, 28, 40, 44},
    {51, -1, 48, -1, -1, 50, -1, 52, -1, 49, -1, -1},
};

} // namespace

int kistenPlatz(int zeile, int spalte)
{
    // The row test uses > and not >=, because the table has kistenZeilen + 1 rows: row 4 is still
    // valid, row 5 is not. Columns run from 0 to 11.
    if (zeile < 0 || zeile > kistenZeilen || spalte < 0 || spalte >= kistenSpalten)
        return -1;
    return kistenOrdnung[zeile][spalte];
}

double leseAntwort(const QString& text)
{
    return roundHalfEven(parseNumber(text));
}

Fuetterung zieheFuetterung(Platform& platform, bool mitRest)
{
    platform.randomize();
    Fuetterung f;
    // With randomNumber(n) giving 0 to n - 1, k lies between 2 and 8, so a fair share fits into
    // the bananenJeAffeMax places of a monkey box.
    f.bananenJeAffe = qint16(randomNumber(7, platform) + 2);
    if (mitRest) {
        // M has to be drawn before r, since the range of r depends on it. The + 2 keeps M at two
        // or more, so that a remainder is possible at all.
        f.anzahlAffen = qint16(randomNumber(5, platform) + 2);
        // r runs from 1 to M - 1. It has to stay below M, or every monkey could get one more
        // banana and k would not be the right share. With M = 4 it is 1, 2 or 3.
        f.rest = qint16(randomNumber(f.anzahlAffen - 1, platform) + 1);
    } else {
        // Without a remainder a single monkey is allowed, so M runs from 1 to 6.
        f.anzahlAffen = qint16(randomNumber(6, platform) + 1);
        f.rest = 0;
    }
    // Example: M = 4, k = 5 and r = 3 give N = 3 + 4 * 5 = 23.
    f.bananenGesamt = qint16(f.rest + f.anzahlAffen * f.bananenJeAffe);
    return f;
}

// --- the game's messages -------------------------------------------------------------

namespace AffenText {
namespace {
const QString CR = QStringLiteral("\r");
}

QString gleichGehtsLos() { return QStringLiteral("   Gleich geht´s los!"); }

QString auftrag(int bananen, int affen)
{
    return QStringLiteral("Verteile ") + QString::number(bananen) + QStringLiteral(" Bananen an ")
        + QString::number(affen) + QStringLiteral(" Affen!");
}

QString reichtNichtFuerEinen() { return QStringLiteral("   Das reicht ja nicht einmal für einen Affen!"); }
QString nochBananenUebrig() { return QStringLiteral("   Es sind noch Bananen übrig. Verteile noch einmal."); }

// jeAffe is the child's own answer, not the right share. This wording serves the kind without
// remainder, reichenSieNicht the one with it.
QString reichenNicht(int jeAffe)
{
    return QStringLiteral("   Wenn du jedem Affen ") + QString::number(jeAffe)
        + QStringLiteral(" Bananen geben willst, reichen die Bananen nicht.");
}

QString mehrUebrig() { return QStringLiteral("   Es bleiben mehr Bananen übrig. Verteile noch einmal."); }
QString restFalsch() { return QStringLiteral("     Dein Rest ist falsch. Verteile noch einmal."); }

QString fuerJedenNochUebrig()
{
    return QStringLiteral("   Es sind noch für jeden Affen Bananen übrig. Verteile noch einmal.");
}

QString reichenSieNicht(int jeAffe)
{
    return QStringLiteral("   Wenn du jedem Affen ") + QString::number(jeAffe)
        + QStringLiteral(" Bananen geben willst, reichen sie nicht.");
}

QString schauNachBananen() { return QStringLiteral("   Schau nach!") + CR + QStringLiteral("Wie viele Bananen waren es?"); }
QString schauNachAffen() { return QStringLiteral("   Schau nach! Wie viele Affen hast du gefüttert?"); }
QString schauNachJeAffe() { return QStringLiteral("   Schau nach! Wie viele Bananen bekommt jeder Affe?"); }
QString schauNachRest() { return QStringLiteral("   Schau nach! Wie viele Bananen bleiben übrig?"); }
QString schauNachZusammen() { return QStringLiteral("   Schau nach! Wie viele Bananen sind es zusammen?"); }
QString super() { return QStringLiteral("   SUPER! Alle Affen sind zufrieden."); }

QString fertig(int aufgaben)
{
    return QStringLiteral("FERTIG!") + CR + QStringLiteral("Du hast ") + QString::number(aufgaben)
        + QStringLiteral(" Aufgaben gelöst.");
}
} // namespace AffenText
