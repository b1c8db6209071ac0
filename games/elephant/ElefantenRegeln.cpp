// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ElefantenRegeln.h"

#include "Platform.h"
#include "TypedNumbers.h"

#include <cmath>
#include <limits>

// Draws the tasks, judges entries and works out the points as free functions that keep no state
// between calls. The error count and the bonus belong to the caller and are passed in by
// reference. falschesErgebnis sets the bonus that a later punkteFuerErgebnis pays out, so both
// must be given the same two variables.
qint16 zweiBisSechs(double r)
{
    if (!(r >= 0.0))   // also NaN
        r = 0.0;
    // The largest double below 1.0 still gives floor 4 and so 6; 1.0 itself would give 5 + 2 = 7.
    if (r >= 1.0)
        r = std::nextafter(1.0, 0.0);
    return qint16(int(std::floor(5.0 * r)) + 2);
}

ElefantenAufgabe zieheAufgabe(Platform& platform)
{
    platform.randomize();
    ElefantenAufgabe a;
    a.anzahlElefanten = zweiBisSechs(platform.random());
    a.aepfelJeElefant = zweiBisSechs(platform.random());
    return a;
}

bool verteilungRichtig(const std::array<qint16, elefantenMax + 1>& gefuettert, int n, int a)
{
    for (int k = 1; k <= n && k <= elefantenMax; ++k)
        if (gefuettert[k] != a)
            return false;
    return true;
}

bool eintragRichtig(const QString& text, int erwartet)
{
    // An exact comparison is enough, because a double holds the expected whole numbers without
    // rounding.
    return parseNumber(text) == double(erwartet);
}

qint16 punkteFuerVerteilung(qint16& fehlerZahl)
{
    if (fehlerZahl == 0)
        return 100;
    // Cleared because the caller counts the wrong sums that follow in the same variable.
    fehlerZahl = 0;
    return 25;
}

qint16 punkteFuerErgebnis(qint16& fehlerZahl, qint16 bonusPunkte)
{
    if (fehlerZahl == 0)
        return 100;
    fehlerZahl = 0;
    return bonusPunkte;
}

NachFehler falschesErgebnis(qint16& fehlerZahl, qint16& bonusPunkte)
{
    fehlerZahl = qint16(fehlerZahl + 1);
    if (fehlerZahl == 1) {
        bonusPunkte = 50;
        return NachFehler::NochEinmal;
    }
    if (fehlerZahl == 2) {
        bonusPunkte = 25;
        return NachFehler::NochEinmal;
    }
    fehlerZahl = 0;
    bonusPunkte = 0;
    return NachFehler::Loesen;
}

qint16 addierePunkte(qint16 punkte, int zuwachs)
{
    // Added as int so that nothing wraps before the limit applies: 32700 + 100 = 32800 becomes
    // 32767.
    const int summe = int(punkte) + zuwachs;
    return qint16(qBound(int(std::numeric_limits<qint16>::min()), summe,
                         int(std::numeric_limits<qint16>::max())));
}

namespace ElefantenText {
QString aufgabe(int aepfelJeElefant)
{
    return QStringLiteral("Jeder Elefant bekommt ") + QString::number(aepfelJeElefant)
        + QStringLiteral(" Äpfel. Klicke auf die Kästchen unter den Elefanten!");
}

QString verteilungFalsch(int aepfelJeElefant)
{
    return QStringLiteral("Nicht jeder Elefant hat ") + QString::number(aepfelJeElefant)
        + QStringLiteral(" Äpfel! Verbessere den Fehler!");
}

QString rundeZuEnde(int aufgabenZahl)
{
    return QStringLiteral("Spielrunde zu Ende. Du hast ") + QString::number(aufgabenZahl)
        + QStringLiteral(" Aufgaben gerechnet.");
}
} // namespace ElefantenText
