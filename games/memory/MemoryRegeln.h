// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "MemoryAufgaben.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <utility>

class Platform;

// The rules of the memory game, without any widget: the settings, dealing,
// turning cards, the claims "TREFFER" and "DANEBEN", the look at all cards,
// the scores and whose turn it is. The window asks it after every step what
// to show.

constexpr qint16 memoryStartPunkte = 500;
constexpr qint16 memoryKostenKarte = 20;       // turning a card
constexpr qint16 memoryKostenFalsch = 100;     // a wrong "TREFFER"
constexpr qint16 memoryKostenAufdecken = 200;  // a look at all cards
constexpr qint16 memoryMindestAufdecken = 220; // a look needs more than this
constexpr qint16 memoryGewinnPaar = 200;       // a right "TREFFER"
constexpr int memoryAufdeckDauer = 3500;       // ms the cards stay face up

enum class MemoryZustand {
    Bereit,          // after loading or "neu": waiting for START
    Einstellen,      // the settings panel is open
    Spielen,         // moves of two cards
    Aufdecken,       // all cards face up for a moment; no card takes a click
    Gewonnen,        // all pairs found, the scores are to be entered
    Ausgeschieden,   // the players are out; no score is entered
};

enum class KartenBild {
    Rueckseite,   // the back ("karte.bmp")
    Gedrueckt,    // the mouse button is held down on it ("karte_ge.bmp")
    Vorderseite,  // face up with its text ("karte_le.bmp")
    Weg,          // taken away, or no game dealt
};

// The buttons whose state the rules decide.
enum class MemoryKnopf { Start, Einstellen, Neu, Treffer, Daneben, Aufdecken, Ende, Sound };

class MemoryRegeln {
public:
    explicit MemoryRegeln(Platform& platform);

    MemoryZustand zustand() const { return m_zustand; }
    bool frei(MemoryKnopf knopf) const;
    QString info() const { return m_info; }
    // "cowboy.bmp" after a card is turned, "cowboy2.bmp" after a found pair.
    QString cowboyBild() const { return m_cowboyBild; }

    // --- settings --------------------------------------------------------------
    bool zweiSpieler() const { return m_zweiSpieler; }
    bool dividieren() const { return m_dividieren; }
    bool ausReihe() const { return m_ausReihe; }
    qint16 einmaleinsReihe() const { return m_reihe; }

    void einstellungenOeffnen();
    void setzeZweiSpieler(bool ja) { m_zweiSpieler = ja; }
    void setzeDividieren(bool ja) { m_dividieren = ja; }
    void setzeAusReihe(bool ja) { m_ausReihe = ja; }

    // The row typed into the row box: true and the row taken when the text
    // reads as a number from 2 to 99 (rounded, halves to even), else false.
    bool nimmReihe(const QString& text);
    // "OK" on the panel: with a row chosen the row box must hold a good row,
    // otherwise the panel stays open (false).
    bool einstellungenSchliessen(const QString& reihenText);

    // --- a game -------------------------------------------------------------------
    // START with the names the players gave: the scores, the task set (drawn
    // or from the row) and the deal.
    void starte(const QString& name1, const QString& name2);

    // Mouse button down on a card: true if the card takes the click (it is
    // then charged and shows "pressed"); the sound to play is in *sound.
    bool druecke(int karte, QString* sound = nullptr);
    // Mouse button up: the pressed card turns face up.
    bool loslassen(int karte);

    // The claims and the look; each gives the sound to play ("" for none).
    QString treffer();
    QString daneben();
    QString aufdecken();
    // The look is over (the timer's tick).
    void aufdeckenVorbei();

    // "neu": back to the settings of a first game, all cards away.
    void neu();

    // --- what the window shows ------------------------------------------------------
    KartenBild bild(int karte) const;
    bool textSichtbar(int karte) const;
    QString text(int karte) const;
    bool karteFrei(int karte) const;   // enabled

    int amZug() const;   // 1 or 2
    qint16 punkte(int spieler) const { return spieler == 2 ? m_punkte2 : m_punkte1; }
    QString name(int spieler) const { return spieler == 2 ? m_name2 : m_name1; }
    // The name and score panels: empty until a game starts, and for player 2
    // in a game of one.
    QString nameAnzeige(int spieler) const;
    QString punkteAnzeige(int spieler) const;
    bool rahmenSichtbar(int spieler) const { return spieler == 2 ? m_rahmen2 : m_rahmen1; }
    // Font size of the card texts: the long division tasks of a row are smaller.
    int kartenSchrift() const { return m_kleineSchrift ? 9 : 12; }

    int offeneKarten() const { return m_offeneKarten; }
    int ersteKarte() const { return m_ersteKarte; }
    int zweiteKarte() const { return m_zweiteKarte; }
    int gefundenePaare() const { return m_gefundenePaare; }
    int paarNr(int karte) const;
    bool offen(int karte) const;

    // After the last pair: the names and scores to enter, in order.
    QList<std::pair<QString, qint16>> highscoreEintraege() const;

private:
    enum class Lage { Verdeckt, Gedrueckt, Offen, Weg };

    bool kartePasst(int karte) const;
    // A claim needs two cards face up; without them the child is told so.
    bool zweiKartenOffen(MemoryKnopf knopf, QString* sound);
    void teileAus();
    int freierPlatz(const std::array<bool, memoryKarten>& belegt);
    void offeneZudecken();
    void berechne(qint16 betrag);   // charges the player at turn, not below 0
    qint16& punkteAmZug();
    void zugWechselt();
    void spielStoppt();
    void setze(std::initializer_list<MemoryKnopf> knoepfe, bool an);

    Platform& m_platform;
    MemoryZustand m_zustand = MemoryZustand::Bereit;
    std::array<bool, 8> m_frei{};
    QString m_info;
    QString m_cowboyBild = QStringLiteral("cowboy.bmp");

    bool m_zweiSpieler = false;
    bool m_dividieren = false;
    bool m_ausReihe = false;
    qint16 m_reihe = 0;

    bool m_spieler1AmZug = true;
    bool m_zweiImSpiel = false;   // player 2 plays in the game that was started
    bool m_angezeigt = false;     // the panels show the game's names and scores
    bool m_rahmen1 = false;
    bool m_rahmen2 = false;
    bool m_kleineSchrift = false;
    qint16 m_punkte1 = 0;
    qint16 m_punkte2 = 0;
    QString m_name1;
    QString m_name2;

    MemoryAufgabenSatz m_aufgaben;
    std::array<QString, memoryKarten> m_text;
    std::array<int, memoryKarten> m_paarNr{};
    std::array<Lage, memoryKarten> m_lage{};
    int m_offeneKarten = 0;
    int m_ersteKarte = -1;
    int m_zweiteKarte = -1;
    int m_gefundenePaare = 0;
    int m_gedrueckt = -1;
};
