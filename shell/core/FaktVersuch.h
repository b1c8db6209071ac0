// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "FaktAntwort.h"

// One fact asked until it is right: remembers whether a wrong try came
// first, so that the answer that ends it is recorded as right at once,
// right after another try, or wrong (solved for the child).
class FaktVersuch {
public:
    void falsch() { m_falsch = true; }
    FaktAusgang richtig()
    {
        const FaktAusgang a = m_falsch ? FaktAusgang::MitHilfe : FaktAusgang::Sofort;
        m_falsch = false;
        return a;
    }
    FaktAusgang geloest()
    {
        m_falsch = false;
        return FaktAusgang::Falsch;
    }
    void neu() { m_falsch = false; }

private:
    bool m_falsch = false;
};
