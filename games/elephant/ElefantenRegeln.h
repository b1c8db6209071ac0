// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

class Platform;

// The rules of the elephant game, without any widget.

constexpr int elefantenMax = 6;        // elephants in a row, boxes per elephant
constexpr int aufgabenJeRunde = 5;     // tasks in a round
constexpr int animationsTakt = 1250;   // ms between two steps of a solving animation

// One task: n elephants, each of which gets a apples.
struct ElefantenAufgabe {
    qint16 anzahlElefanten = 0;
    qint16 aepfelJeElefant = 0;
    qint16 aepfelGesamt() const { return qint16(anzahlElefanten * aepfelJeElefant); }
};

// Int(5 * r) + 2 for a fraction r in [0, 1): a whole number from 2 to 6.
// A fraction outside [0, 1) is brought into it, so the result always is.
qint16 zweiBisSechs(double r);

// A new task: the generator is seeded from the clock, then one fraction for
// the elephants and a second, independent one for the apples.
ElefantenAufgabe zieheAufgabe(Platform& platform);

// True if every one of the first n elephants has exactly a apples.
// gefuettert is indexed by elephant 1..6 (index 0 is unused).
bool verteilungRichtig(const std::array<qint16, elefantenMax + 1>& gefuettert, int n, int a);

// A typed entry read as a number (leading numeric part, no number = 0) and
// compared with the expected value.
bool eintragRichtig(const QString& text, int erwartet);

// --- scoring -----------------------------------------------------------------
// fehlerZahl counts the wrong answers in the current stage; bonusPunkte is
// what a right sum or product earns after wrong answers.

// A right distribution: 100 at the first check, 25 after wrong checks;
// fehlerZahl starts again at 0.
qint16 punkteFuerVerteilung(qint16& fehlerZahl);

// A right sum or product: 100 at the first try, otherwise bonusPunkte;
// fehlerZahl starts again at 0.
qint16 punkteFuerErgebnis(qint16& fehlerZahl, qint16 bonusPunkte);

enum class NachFehler {
    NochEinmal,   // the child tries again
    Loesen,       // the third wrong answer: the task is solved for the child
};

// A wrong sum or product: fehlerZahl += 1; after one 50, after two 25 are
// left to earn; the third one solves the task and sets both back to 0.
NachFehler falschesErgebnis(qint16& fehlerZahl, qint16& bonusPunkte);

// punkte + zuwachs, kept within the 16-bit range.
qint16 addierePunkte(qint16 punkte, int zuwachs);

// --- the game's messages -------------------------------------------------------
namespace ElefantenText {
QString aufgabe(int aepfelJeElefant);
QString verteilungFalsch(int aepfelJeElefant);
QString rundeZuEnde(int aufgabenZahl);
inline QString plusaufgabe() { return QStringLiteral("Schreibe dazu eine Plusaufgabe!"); }
inline QString summandFalsch() { return QStringLiteral("Zähle nach! Wie viele Äpfel bekommt jeder Elefant?"); }
inline QString malaufgabe() { return QStringLiteral("Finde nun die passende Malaufgabe!"); }
inline QString leiderFalsch() { return QStringLiteral("Das ist Leider falsch. Versuche es noch einmal!"); }
inline QString wirdGeloest() { return QStringLiteral("Die Aufgabe wird für dich gelöst."); }
inline QString faktor1Falsch() { return QStringLiteral("Zähle die Elefanten! Wie viele sind es?"); }
inline QString faktor2Falsch() { return QStringLiteral("Zähle die Äpfel! Wie viele bekommt jeder Elefant?"); }
inline QString weiter() { return QStringLiteral("Drücke die Taste mit der Aufschrift \"weiter\"!"); }
} // namespace ElefantenText
