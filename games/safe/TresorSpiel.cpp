// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team <team@karubo-tumal.example.org>
#include "TresorSpiel.h"

#include <algorithm>

// Runs the safe game as a chain of stages: Geladen, optionally Einstellen and back once, then
// Spiel, then Vorbei. Methods called in the wrong stage return without changing anything, so the
// caller need not check first. No method leads back from Vorbei, so one object plays one game.
bool TresorSpiel::frei(Knopf knopf) const
{
    switch (knopf) {
    case Knopf::Start:
        return m_zustand == Zustand::Geladen;
    case Knopf::Einstellungen:
        return m_zustand == Zustand::Geladen && !m_eingestellt;
    case Knopf::Vergleichen:
        return m_zustand == Zustand::Spiel;
    case Knopf::Zeigen:
        return m_zustand == Zustand::Vorbei && !m_gezeigt;
    }
    return false;
}

void TresorSpiel::einstellungenOeffnen()
{
    if (frei(Knopf::Einstellungen))
        m_zustand = Zustand::Einstellen;
}

void TresorSpiel::einstellungenSchliessen()
{
    if (m_zustand != Zustand::Einstellen)
        return;
    m_zustand = Zustand::Geladen;
    m_eingestellt = true;
}

void TresorSpiel::starte(Platform& platform)
{
    if (!frei(Knopf::Start))
        return;
    m_sekunden = 0;
    m_ueberschrift = QStringLiteral("Knacke den Tresor!");
    m_geknackt = false;
    m_zeile = 1;
    m_gezeigt = false;
    m_deckelHoehe = deckelVoll;
    // Zero marks a cell as empty, which vergleiche() relies on. The chosen animal is not reset, so
    // a palette click before the start still counts.
    m_werte = {};
    m_kombination = zieheKombination(platform, m_wiederholungen);
    m_zustand = Zustand::Spiel;
}

void TresorSpiel::waehleSymbol(int symbol)
{
    if (symbol >= 1 && symbol <= tresorSymbole)
        m_gewaehlt = qint16(symbol);
}

bool TresorSpiel::setzeZelle(int zeile, int index)
{
    // The row must equal m_zeile, which stays within 1..8, so this also keeps the array access
    // below in bounds.
    if (m_zustand != Zustand::Spiel || zeile != m_zeile || index < 1 || index > tresorStellen)
        return false;
    m_werte[zeile - 1][index - 1] = m_gewaehlt;
    return true;
}

TresorSpiel::Auswertung TresorSpiel::vergleiche()
{
    Auswertung a;
    if (m_zustand != Zustand::Spiel)
        return a;
    a.zeile = m_zeile;
    const TresorReihe& tipp = m_werte[m_zeile - 1];
    // An incomplete row returns before any state changes, so it costs no guess and can be filled
    // and compared again.
    if (std::find(tipp.begin(), tipp.end(), qint16(0)) != tipp.end()) {
        a.ergebnis = Ergebnis::Unvollstaendig;
        return a;
    }
    a.bewertung = bewerteReihe(m_kombination, tipp);
    m_geknackt = a.bewertung.richtig == tresorStellen;
    if (m_geknackt) {
        a.ergebnis = Ergebnis::Geknackt;
        a.punkte = tresorPunkte(m_zeile, m_sekunden);
        a.sound = QStringLiteral("gewbig.wav");
        m_ueberschrift = QStringLiteral("Glückwunsch: Tresor geknackt!");
    } else if (m_zeile == tresorZeilen) {
        a.ergebnis = Ergebnis::NichtGeknackt;
        a.sound = QStringLiteral("drgnet.wav");
        m_ueberschrift = QStringLiteral("Der Tresor wurde nicht geknackt.");
    } else {
        a.ergebnis = Ergebnis::Weiter;
        a.sound = QStringLiteral("dingding.wav");
    }
    // The row advances only while the game goes on. After the last evaluation it stays where it
    // is, so m_zeile never passes 8 and still names the deciding row.
    if (a.ergebnis == Ergebnis::Weiter)
        ++m_zeile;
    else
        m_zustand = Zustand::Vorbei;
    return a;
}

void TresorSpiel::zeigen()
{
    if (frei(Knopf::Zeigen))
        m_gezeigt = true;
}

void TresorSpiel::oeffneDeckel(int twips)
{
    if (!m_gezeigt)
        return;
    // Ends at 9, the first height that counts as open: from 540 that takes 531 twips, and a larger
    // number does no more.
    for (int n = 0; n < twips && !deckelOffen(); ++n)
        --m_deckelHoehe;
}
