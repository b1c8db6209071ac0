// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team <team@karubo-tumal.example.org>
#pragma once

#include "TresorRegeln.h"

#include <QString>
#include <QtGlobal>
#include <array>

class Platform;

// The state of the safe game, without any widget: the stage, the settings,
// the combination and the guesses, the current row, the clock and the
// covers over the combination. The window shows the state and asks this
// class what a click means; a test drives it directly or through the
// window and reads the state here.
class TresorSpiel {
public:
    enum class Zustand {
        Geladen,      // before "Start"; the settings may be changed once
        Einstellen,   // the settings frame is open
        Spiel,        // the current row takes the guess, the clock runs
        Vorbei,       // cracked, or the eighth row evaluated
    };

    // The buttons whose state the stage decides ("Hilfe" and "Beenden"
    // always work).
    enum class Knopf { Start, Einstellungen, Vergleichen, Zeigen };

    enum class Ergebnis {
        KeinSpiel,        // no game running: nothing happens
        Unvollstaendig,   // a cell of the row is empty: the child is told so
        Weiter,           // the next row is active
        Geknackt,
        NichtGeknackt,    // the eighth row was wrong
    };
    // What "VERGLEICHEN" did.
    struct Auswertung {
        Ergebnis ergebnis = Ergebnis::KeinSpiel;
        int zeile = 0;                // the row evaluated (1..8)
        TresorBewertung bewertung;    // its answer marks
        qint16 punkte = 0;            // the score of a crack
        QString sound;                // the sound to play ("" for none)
    };

    // The covers' full height in twips; they are open below 10 twips.
    static constexpr int deckelVoll = 540;

    Zustand zustand() const { return m_zustand; }
    bool frei(Knopf knopf) const;
    bool einstellungenOffen() const { return m_zustand == Zustand::Einstellen; }
    // The message above the grids.
    QString ueberschrift() const { return m_ueberschrift; }

    bool wiederholungenErlaubt() const { return m_wiederholungen; }
    qint16 gewaehltesSymbol() const { return m_gewaehlt; }
    int aktuelleZeile() const { return m_zeile; }
    // The value of a cell of row zeile (1..8) at index (1..4); 0 is empty.
    qint16 zellenWert(int zeile, int index) const { return m_werte[zeile - 1][index - 1]; }
    TresorReihe kombination() const { return m_kombination; }
    bool geknackt() const { return m_geknackt; }
    int sekunden() const { return m_sekunden; }
    int deckelHoehe() const { return m_deckelHoehe; }
    bool deckelOffen() const { return m_deckelHoehe < 10; }

    // --- settings ------------------------------------------------------------------
    void einstellungenOeffnen();
    void setzeWiederholungen(bool erlaubt) { m_wiederholungen = erlaubt; }
    // "OK": the frame closes; "Start" is next, the settings stay closed.
    void einstellungenSchliessen();

    // --- a game -----------------------------------------------------------------------
    // "Start": a new game with a combination drawn through the platform;
    // row 1 is active.
    void starte(Platform& platform);
    // A palette click chooses the animal (1..6) that the next cell gets.
    void waehleSymbol(int symbol);
    // A click on a cell: true if the cell took it (the active row during a
    // game); the cell then holds the chosen animal (0 before the first
    // palette click).
    bool setzeZelle(int zeile, int index);
    // "VERGLEICHEN": evaluates the current row.
    Auswertung vergleiche();
    // One second of the clock.
    void tick() { ++m_sekunden; }

    // --- the end ------------------------------------------------------------------------
    // "ZEIGEN": the covers are to open.
    void zeigen();
    // After "ZEIGEN" the covers open by up to `twips` (one twip a step,
    // until they are open).
    void oeffneDeckel(int twips);

private:
    Zustand m_zustand = Zustand::Geladen;
    bool m_eingestellt = false;   // the settings were closed: they stay closed
    bool m_gezeigt = false;       // "ZEIGEN" was pressed
    bool m_wiederholungen = true;
    QString m_ueberschrift;
    TresorReihe m_kombination{};
    std::array<TresorReihe, tresorZeilen> m_werte{};
    qint16 m_gewaehlt = 0;
    int m_zeile = 1;
    bool m_geknackt = false;
    int m_sekunden = 0;
    int m_deckelHoehe = deckelVoll;
};
