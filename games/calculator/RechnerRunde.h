// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "Hilfsaufgaben.h"
#include "RechenAufgabe.h"
#include "RechnerProtokoll.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class Platform;

// Where the calculator's round stands. The window enables its controls by it.
enum class RechnerZustand {
    WartetAufStart,   // START is the way on
    AufgabeOffen,     // keypad open: the child types the answer
    HilfeOffen,       // keypad closed, the help panel takes the entries
    AufgabeFertig,    // NÄCHSTE AUFGABE is the way on
    RundeZuEnde,      // "noch einmal" or "Nächster"
};

// The rules of a calculator round, without any widget: the task and its
// entry, the help tasks, the scoring of a finished task, the counters and
// the protocol rows.
class RechnerRunde {
public:
    static constexpr int aufgabenJeRunde = 10;
    // Digits the keypad takes: the largest answer of any task, 1000, has four.
    static constexpr int eingabeStellen = 4;

    // punkte is the shared score, which the round keeps.
    explicit RechnerRunde(qint16& punkte);

    enum class Antwort {
        KeineAufgabe,     // no task is open for an answer: nothing happens
        Richtig,          // solved; NÄCHSTE AUFGABE is next
        Falsch,           // recorded in the protocol; the help opens
        FalschNachHilfe,  // the help had been solved: not recorded, the help opens again
    };
    enum class Hilfe {
        Fertig,           // the help is solved: keypad open again
        Zwischen,         // a right entry on the way
        Falsch,           // a wrong entry; the box is emptied
        FuerDichGeloest,  // the fourth wrong entry: the task is solved for the child
    };
    struct HilfeErgebnis {
        Hilfe hilfe = Hilfe::Falsch;
        HilfePruefung pruefung;
    };

    RechnerZustand zustand() const { return m_zustand; }

    // START: task 1 of a round. False if the key has no tasks (nothing changes).
    bool start(const QString& aufgabenTyp, qint16& einmaleinsReihe, Platform& platform);
    // "Meine Übungsaufgaben": task 1 of a round of the given tasks (the
    // child's due facts), titled like them. False if there are none.
    bool startUebung(const QList<RechenAufgabe>& aufgaben, const QString& titel);
    bool istUebung() const { return !m_vorgabe.isEmpty(); }
    // NÄCHSTE AUFGABE: true when the round has ended with it.
    bool naechsteAufgabe(const QString& aufgabenTyp, qint16& einmaleinsReihe, Platform& platform);
    // "noch einmal" / "Nächster": counters, score and protocol to zero, waiting for START.
    void neueRunde();
    // The window reopened after the safe game: a round is over, its
    // protocol is not there any more.
    void zurueckVomTresor();

    // --- the keypad ------------------------------------------------------------
    // A digit; beyond eingabeStellen digits nothing more is taken.
    void ziffer(int i);
    // L: true if there was something to empty.
    bool loesche();
    // Backspace: the last digit goes; true if there was one.
    bool rueckschritt();
    Antwort pruefeAntwort();
    bool okFrei() const { return m_zustand == RechnerZustand::AufgabeOffen && m_okFrei; }

    // --- the help ----------------------------------------------------------------
    HilfeErgebnis hilfeEingabe(int zeile, const QString& text);
    const std::optional<Hilfsaufgaben>& hilfe() const { return m_hilfe; }

    // --- what the window shows ------------------------------------------------------
    const std::optional<RechenAufgabe>& aufgabe() const { return m_aufgabe; }
    // The task row's fields; the missing one shows the entry.
    QString zahl1() const;
    QString zahl2() const;
    QString lsg() const;
    QString rechenzeichen() const;
    QString eingabe() const { return m_eingabe; }
    QString aufgabenArt() const { return m_aufgabenArt; }
    // "AUFGABEN": the number of the task before the current one, but 1
    // during the first two tasks and 10 at the end.
    QString zaehler() const { return m_zaehler; }
    // "PUNKTE": empty until the first task of a round is scored.
    QString punkteText() const;
    bool protokollFrei() const { return m_protokollFrei; }

    qint16 anzahlSofort() const { return m_anzahlSofort; }
    qint16 anzahlMitHilfe() const { return m_anzahlMitHilfe; }
    qint16 anzahlNichtGeloest() const { return m_anzahlNichtGeloest; }
    qint16 aufgabenNummer() const { return m_aufgabenNummer; }
    qint16 fehlerZeile() const { return m_fehlerZeile; }
    qint16 loesungsStand() const { return m_loesungsStand; }
    qint16 hilfeFehler() const { return m_hilfeFehler; }
    // How the task scored last was solved: its loesungsStand (1, 2 or 3).
    qint16 letzteWertung() const { return m_letzteWertung; }
    bool hilfeBenutzt() const { return m_hilfeBenutzt; }

    const RechnerProtokoll& protokoll() const { return m_protokoll; }
    // Fills the figures of the protocol window (its rows are filled during the round).
    const RechnerProtokoll& fuelleProtokoll(const QString& spielerName, const QString& datum);

private:
    bool neueAufgabe(const QString& aufgabenTyp, qint16& einmaleinsReihe, Platform& platform);
    bool stelle(RechenAufgabe aufgabe, const QString& titel);
    void werteAus();
    void schreibeMitHilfe(const QString& text);

    qint16& m_punkte;
    RechnerZustand m_zustand = RechnerZustand::WartetAufStart;
    std::optional<RechenAufgabe> m_aufgabe;
    std::optional<Hilfsaufgaben> m_hilfe;
    QString m_eingabe;
    bool m_okFrei = false;
    QString m_aufgabenArt;
    QString m_zaehler;
    bool m_punkteGezeigt = false;
    bool m_protokollFrei = false;

    qint16 m_anzahlSofort = 0;
    qint16 m_anzahlMitHilfe = 0;
    qint16 m_anzahlNichtGeloest = 0;
    qint16 m_aufgabenNummer = 0;
    qint16 m_fehlerZeile = 0;
    qint16 m_loesungsStand = 0;
    qint16 m_hilfeFehler = 0;
    bool m_hilfeBenutzt = false;
    qint16 m_letzteWertung = 0;
    QList<RechenAufgabe> m_vorgabe;
    QString m_vorgabeTitel;

    RechnerProtokoll m_protokoll;
};
