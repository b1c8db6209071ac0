// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Punktezaehler.h"

#include <algorithm>
#include <limits>

// Works off score changes one step at a time. dazu appends to m_offen, and a call of takt moves
// m_punkte by 10 for the front entry alone, clamped to 0..32767. takt counts that entry down in
// place and removes it after its last step.
void Punktezaehler::dazu(int schritte, Richtung richtung, bool vonPrimzahl)
{
    if (schritte <= 0)
        return;
    m_offen.push_back({schritte, richtung, vonPrimzahl});
}

Punktezaehler::Takt Punktezaehler::takt()
{
    Takt t;
    if (m_offen.empty())
        return t;
    Zaehlung& z = m_offen.front();
    const int schritt = z.richtung == Richtung::Hoch ? punkteJeSchritt : -punkteJeSchritt;
    const int neu = std::clamp(int(m_punkte) + schritt, 0, int(std::numeric_limits<qint16>::max()));
    m_punkte = qint16(neu);
    t.gezaehlt = true;
    t.aufNull = z.richtung == Richtung::Runter && m_punkte == 0;
    if (--z.schritte <= 0) {
        // Read before pop_front, which ends the lifetime of z.
        t.primzahlFertig = z.vonPrimzahl;
        m_offen.pop_front();
    }
    return t;
}

bool Punktezaehler::primzahlLaeuft() const
{
    return std::any_of(m_offen.begin(), m_offen.end(), [](const Zaehlung& z) { return z.vonPrimzahl; });
}
