// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "AffenFakten.h"

void AffenFakten::neueFuetterung()
{
    m_teilen.neu();
    m_mal.neu();
}

QList<AffenFakten::Antwort> AffenFakten::nachEingabe(AffenSpiel::Feld feld, AffenSpiel::Zustand vorher,
                                                      const AffenSpiel& spiel)
{
    using F = AffenSpiel::Feld;
    using Z = AffenSpiel::Zustand;
    QList<Antwort> liste;
    // An entry the game did not take (a box not open, a number it only
    // empties) is no answer; a feeding with remainder asks no fact.
    if (spiel.mitRest() != 0 || spiel.zustand() == vorher)
        return liste;
    if (feld == F::TBanzBananen && vorher == Z::TBanzBananen) {
        const std::optional<EinmaleinsFakt> f =
            EinmaleinsFakt::ausAufgabe(spiel.bananenGesamt(), u':', spiel.anzahlAffen());
        if (!f)
            return liste;
        if (spiel.zustand() == Z::TBdividend)
            liste.append({*f, m_teilen.richtig()});
        else
            m_teilen.falsch();
    } else if (feld == F::TBprodukt && vorher == Z::TBprodukt) {
        const std::optional<EinmaleinsFakt> f =
            EinmaleinsFakt::ausAufgabe(spiel.bananenJeAffe(), u'*', spiel.anzahlAffen());
        if (!f)
            return liste;
        if (spiel.zustand() == Z::Meldung && spiel.zurueckFeld() == F::TBproduktRichtig)
            liste.append({*f, m_mal.richtig()});
        else
            m_mal.falsch();
    }
    return liste;
}
