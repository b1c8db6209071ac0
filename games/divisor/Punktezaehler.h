// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QtGlobal>
#include <deque>

// The divisor game's score is not changed at once: awards and penalties are
// counted on the display, 10 points a tick, one after the other in the order
// in which they arose. This is that queue, without any timer.
class Punktezaehler {
public:
    static constexpr int punkteJeSchritt = 10;
    static constexpr int taktMs = 100;   // Timer1's interval while something is counted

    enum class Richtung { Hoch, Runter };

    struct Zaehlung {
        int schritte = 0;
        Richtung richtung = Richtung::Runter;
        bool vonPrimzahl = false;   // the prime button's award or penalty
    };

    // What one tick did.
    struct Takt {
        bool gezaehlt = false;         // the score moved (or was held at 0)
        bool primzahlFertig = false;   // the prime button's entry has just been counted in full
        bool aufNull = false;          // this step left the score at 0
    };

    explicit Punktezaehler(qint16 punkte = 0) : m_punkte(punkte) {}

    qint16 punkte() const { return m_punkte; }
    void setzePunkte(qint16 punkte) { m_punkte = punkte; }

    // An entry waits behind those already queued; zero steps are not queued.
    void dazu(int schritte, Richtung richtung, bool vonPrimzahl = false);
    // Moves the score one step in the direction of the oldest entry; below 0 is 0.
    Takt takt();
    // Drops every entry still waiting (game over, new game).
    void leeren() { m_offen.clear(); }

    bool laeuft() const { return !m_offen.empty(); }
    bool primzahlLaeuft() const;
    const std::deque<Zaehlung>& offen() const { return m_offen; }

private:
    qint16 m_punkte = 0;
    std::deque<Zaehlung> m_offen;
};
