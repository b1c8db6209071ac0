// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "AffenSpiel.h"
#include "FaktVersuch.h"

#include <QList>

// The 1x1 facts of a feeding without remainder: the bananas per monkey
// (N : M = k, the first answer) and the bananas in all (k * M = N, the
// last). The window hands over every answer; what comes back is recorded.
class AffenFakten {
public:
    struct Antwort {
        EinmaleinsFakt fakt;
        FaktAusgang ausgang = FaktAusgang::Sofort;
    };

    // A new feeding: no wrong try yet.
    void neueFuetterung();
    // After AffenSpiel::eingabe(feld, ...), given the state before it.
    QList<Antwort> nachEingabe(AffenSpiel::Feld feld, AffenSpiel::Zustand vorher, const AffenSpiel& spiel);

private:
    FaktVersuch m_teilen;
    FaktVersuch m_mal;
};
