// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ElefantenRegeln.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The state of the elephant game and its rules, without any widget: which
// stage of the task the child is at, which entry box takes the Enter key,
// and what each answer earns. The window shows the state and asks this
// class what an answer means; a test drives it directly or through the
// window and reads the state here.
class ElefantenSpiel {
public:
    enum class Zustand {
        Bereit,          // before START
        Fuettern,        // the boxes take apples, "OK" checks them
        Summanden,       // plusAufg(summand()) takes the summand
        Summe,           // TextLsgPlus takes the sum
        PlusAnimation,   // Timer1 solves the addition
        Faktor1,         // faktor1 takes the number of elephants
        Faktor2,         // faktor2 takes the apples per elephant
        Produkt,         // lsgMal takes the product
        MalAnimation,    // Timer2 solves the multiplication
        AufgabeFertig,   // "weiter" leads to the next task
        RundeZuEnde,     // "noch einmal" or "Nächster"
    };

    // The entry boxes; a box takes the Enter key only in its stage.
    enum class Feld { Summand, Summe, Faktor1, Faktor2, Produkt };

    enum class Antwort {
        Richtig,
        Falsch,   // try again
        Loesen,   // the third wrong sum or product: the task is solved for the child
    };
    struct Bewertung {
        Antwort antwort = Antwort::Falsch;
        int punkte = 0;   // what the answer adds to the score
    };

    Zustand zustand() const { return m_zustand; }
    qint16 anzahlElefanten() const { return m_aufgabe.anzahlElefanten; }
    qint16 aepfelJeElefant() const { return m_aufgabe.aepfelJeElefant; }
    qint16 aepfelGesamt() const { return m_aufgabe.aepfelGesamt(); }
    qint16 bonusPunkte() const { return m_bonusPunkte; }
    qint16 fehlerZahl() const { return m_fehlerZahl; }
    qint16 aufgabenZahl() const { return m_aufgabenZahl; }
    qint16 animationsSchritt() const { return m_animationsSchritt; }
    // Apples lying in the boxes of elephant k (1..6).
    qint16 gefuettert(int k) const;
    // The summand box (0..n-1) that takes the next summand.
    int summand() const { return m_summand; }

    // True if Enter in this box (index: the summand's) checks its entry now.
    bool nimmtEingabe(Feld feld, int index = 0) const;

    // "noch einmal" and "Nächster": the round starts again from task 1.
    void neueRunde();
    // The next task of the round.
    void neueAufgabe(const ElefantenAufgabe& aufgabe);

    // A click on a box of elephant k that held an apple before (or not).
    void kaestchenGeklickt(int k, bool warVoll);
    // "OK": the apples are checked.
    Bewertung pruefeVerteilung();

    Bewertung summandEingabe(const QString& text);
    Bewertung summeEingabe(const QString& text);
    // One tick of the addition's animation; false on the tick after the last
    // summand, which ends it.
    bool plusSchritt();

    Bewertung faktor1Eingabe(const QString& text);
    Bewertung faktor2Eingabe(const QString& text);
    Bewertung produktEingabe(const QString& text);
    // One tick of the multiplication's animation; false on the tick that ends it.
    bool malSchritt();

private:
    Bewertung ergebnis(const QString& text, Zustand beiLoesung);
    Bewertung faktorEingabe(Zustand stufe, const QString& text, int erwartet, Zustand danach);
    void aufgabeGeloest();

    Zustand m_zustand = Zustand::Bereit;
    ElefantenAufgabe m_aufgabe;
    std::array<qint16, elefantenMax + 1> m_gefuettert{};   // by elephant 1..6
    qint16 m_bonusPunkte = 0;
    qint16 m_fehlerZahl = 0;
    qint16 m_aufgabenZahl = 0;
    qint16 m_animationsSchritt = 0;
    int m_summand = 0;
};
