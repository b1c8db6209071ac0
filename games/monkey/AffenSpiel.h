// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "AffenRegeln.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

class Platform;

// The state of the monkey game and its rules, without any widget: which
// answer box takes the Enter key, what an answer means, which message is
// up and where its "OK" leads, and what the picture shows. The window shows
// this state and hands the class every click and Enter; a test drives it
// directly or through the window and reads the state here.
class AffenSpiel {
public:
    // The answer boxes. TBproduktRichtig is no box: as zurueckFeld it says that
    // the product was right and "OK" opens the way to the next feeding.
    enum class Feld {
        TBanzBananen,
        TBrest,
        TBdividend,
        TBdivisor,
        TBquotient,
        TBrest2,
        TBfaktor1,
        TBfaktor2,
        TBrest3,
        TBprodukt,
        TBproduktRichtig,
    };
    static QString feldName(Feld feld);

    // Where the game stands. The box states say which answer box takes Enter.
    enum class Zustand {
        Startbild,      // before START: the kind can be chosen
        TBanzBananen,   // bananas per monkey
        TBrest,         // bananas left over (with remainder)
        TBdividend,
        TBdivisor,
        TBquotient,
        TBrest2,
        TBfaktor1,
        TBfaktor2,
        TBrest3,
        TBprodukt,
        Meldung,        // a message with "OK"; zurueckFeld says where OK leads
        Zufrieden,      // all monkeys fed: "Nächste Fütterung" is next
        Fertig,         // "FERTIG!" after the tenth feeding; OK ends the game
        Spielende,      // the game is over: NOCH EINMAL or NÄCHSTER SPIELER
    };

    // What the window has to do after a step besides showing the new state.
    struct Schritt {
        QString sound;         // the effect to play, "" for none
        QList<Feld> leeren;    // answer boxes to empty
        bool spielZuEnde = false;   // "OK" after FERTIG: offer the safe
    };

    AffenSpiel();

    // --- what the child does ----------------------------------------------
    // Option1 / Option2: only while the start screen is on view.
    void waehleArt(bool mitRest);
    // START: draws the first feeding.
    void starte(Platform& platform);
    // Enter in an answer box. Ignored unless that box is the open one.
    Schritt eingabe(Feld feld, const QString& text);
    // The "OK" of the info panel.
    Schritt ok();
    // "Nächste Fütterung": adds the feeding's score to punkte and draws the
    // next feeding, or finishes the game after the tenth.
    Schritt naechsteFuetterung(Platform& platform, qint16& punkte);
    // NOCH EINMAL and NÄCHSTER SPIELER: the start screen again.
    void nochEinmal();
    // The window opens again after the safe: the game is over, the kind is
    // that of a fresh window.
    void zurueckVomTresor();

    // --- the state ----------------------------------------------------------
    Zustand zustand() const { return m_zustand; }
    std::optional<Feld> offenesFeld() const;

    qint16 mitRest() const { return m_mitRest; }        // -1 or 0
    qint16 modusIndex() const { return m_modusIndex; }  // 1 or 0
    qint16 bananenGesamt() const { return m_f.bananenGesamt; }
    qint16 anzahlAffen() const { return m_f.anzahlAffen; }
    qint16 bananenJeAffe() const { return m_f.bananenJeAffe; }
    qint16 rest() const { return m_f.rest; }
    qint16 abzug() const { return m_abzug; }
    qint16 aufgabeNr() const { return m_aufgabeNr; }
    Feld zurueckFeld() const { return m_zurueckFeld; }

    // --- what the window shows ----------------------------------------------
    QString auftrag() const { return m_auftrag; }          // LBanzBananen
    bool infoSichtbar() const { return m_infoSichtbar; }   // ContInfo
    QString info() const { return m_info; }                // LBinfo (CR breaks the line)
    bool okSichtbar() const { return m_okSichtbar; }       // cmdInfoOK
    bool startbildSichtbar() const { return m_startbildSichtbar; }
    // The answer panel on view: 0 without remainder, 1 with, none before START.
    std::optional<int> antwortPanel() const { return m_panel; }
    // The box that may be typed into (the open one; TBprodukt also stays
    // enabled under its own wrong-answer message).
    bool feldAktiv(Feld feld) const;

    bool startFrei() const { return m_zustand == Zustand::Startbild; }
    bool nochEinmalFrei() const { return m_zustand == Zustand::Spielende; }
    bool naechsteFrei() const { return m_zustand == Zustand::Zufrieden; }

    bool bananeInKiste(int platz) const;          // 0 .. bananenPlaetze - 1
    int bananenBeiAffe(int affe) const;           // 0 .. affenMax - 1
    bool affeSichtbar(int affe) const { return affe >= 0 && affe < m_sichtbareAffen; }
    // The monkeys are happy once every one of them holds its fair share
    // (with remainder: and the remainder given is right); until then they wait.
    bool affeZufrieden(int affe) const;

private:
    void zeigeFuetterung(Platform& platform);
    void raeumeBildAuf();
    void fuelleKiste();
    void verteile();
    void richtig(Feld naechstes);
    void falsch(Feld zurueck, const QString& meldung);
    void melde(Feld zurueck, const QString& meldung);
    Schritt leseFeld(Feld feld, double a);
    Schritt schritt1(double a);
    Schritt schritt2(double b);
    QList<Feld> felderDerArt() const;

    Zustand m_zustand = Zustand::Startbild;
    qint16 m_mitRest = 0;
    qint16 m_modusIndex = 0;
    Fuetterung m_f;
    qint16 m_antwortJeAffe = 0;
    qint16 m_antwortRest = 0;   // the remainder the child answered: the monkeys cheer only when it is right
    qint16 m_abzug = 0;
    qint16 m_aufgabeNr = 0;
    Feld m_zurueckFeld = Feld::TBanzBananen;

    QString m_auftrag;
    bool m_infoSichtbar = true;
    QString m_info;
    bool m_okSichtbar = false;
    bool m_startbildSichtbar = true;
    std::optional<int> m_panel;
    std::array<bool, bananenPlaetze> m_kiste{};
    std::array<int, affenMax> m_beiAffe{};
    int m_sichtbareAffen = 0;
};
