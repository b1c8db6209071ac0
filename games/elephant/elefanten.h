// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ElefantenSpiel.h"
#include "FaktVersuch.h"
#include "GameWindow.h"
#include "SafeCaller.h"

#include <QPalette>
#include <QWidget>
#include <array>

class ApfelKaestchen;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class Shared;

// "ELEFANTEN FÜTTERN": multiplication as repeated addition. The child feeds
// every elephant the same number of apples, writes the addition and then the
// multiplication; five tasks make a round.
class elefanten : public GameWindow, public SafeCaller {
    Q_OBJECT
public:
    explicit elefanten(Shared& shared, QWidget* parent = nullptr);

    // The state of the game; the controls carry their names as objectName.
    const ElefantenSpiel& spiel() const { return m_spiel; }
    bool lampeAn() const { return m_lampeAn; }

    // Back from the safe: ready for another round, not for a fresh start.
    void backFromSafe() override;

public slots:
    void btnStart_Click();
    void SSCommand1_Click();
    void btnNextAufg_Click();
    void btnNochEinmal_Click();
    void btnNext_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    // Box i (0..5) of elephant k (1..6).
    void kaestchenKlick(int k, int i);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void baueFenster();
    void baueElefanten();
    void baueRechenreihen();
    void baueKnoepfe();

    // "noch einmal" and "Nächster": a new round from the first task; the
    // next player's name is asked first.
    void neueRunde(bool naechsterSpieler);
    void neueAufgabe();
    void zeigePlusaufgabe();
    void zeigeMalaufgabe();
    void raeumeAuf();
    void rundeZuEnde();
    void aufgabeFertig();
    void punkteDazu(int zuwachs);

    // The entry boxes with their place in the game's stages.
    struct Eingabefeld {
        QLineEdit* box;
        ElefantenSpiel::Feld feld;
        int index;
    };
    QList<Eingabefeld> eingabefelder() const;
    // The box that takes the Enter key now, or nullptr.
    QLineEdit* offenesFeld() const;
    // A summand or factor: a right entry locks the box and opens the one
    // that takes Enter next; a wrong one is emptied with the hint.
    void weiterEingabe(QLineEdit* box, const ElefantenSpiel::Bewertung& b, const QString& fehler);
    void summeEingabe();
    void produktEingabe();
    void merkeProdukt(ElefantenSpiel::Antwort antwort);

    void zeigeInfo(const QString& text);   // a message: the lamp lights
    void infoLeeren();                     // empty info line, lamp out
    void setzeLampe(bool an);
    void normalerHintergrund(QLineEdit* box);
    void roterHintergrund(QLineEdit* box);
    void sound(const QString& datei);

    // --- the controls --------------------------------------------------------
    QLabel* labelInfo = nullptr;   // the info line
    QLabel* light = nullptr;       // the lamp beside it
    QLabel* lighton = nullptr;     // hidden sources of the pictures
    QLabel* lightoff = nullptr;
    QLabel* ele = nullptr;
    QLabel* apfel = nullptr;

    std::array<QLabel*, elefantenMax> elefant{};
    // The boxes: karotte[k - 1] is the array karotteK of elephant k; in each,
    // indices 0, 1, 2 are the upper row and 3, 4, 5 the lower row.
    std::array<std::array<ApfelKaestchen*, elefantenMax>, elefantenMax> karotte{};
    std::array<QLabel*, elefantenMax> trog{};   // the trough drawn behind an elephant's boxes
    QPushButton* SSCommand1 = nullptr;          // "OK": checks the distribution

    std::array<QLineEdit*, elefantenMax> plusAufg{};
    std::array<QLabel*, elefantenMax - 1> plusZeichen{};
    QLabel* istGleich = nullptr;
    QLineEdit* TextLsgPlus = nullptr;

    QLineEdit* faktor1 = nullptr;
    QLabel* zeichenMal = nullptr;
    QLineEdit* faktor2 = nullptr;
    QLabel* zeichenGleich = nullptr;
    QLineEdit* lsgMal = nullptr;
    QToolButton* btnNextAufg = nullptr;

    QToolButton* btnStart = nullptr;
    QToolButton* btnNochEinmal = nullptr;
    QToolButton* btnNext = nullptr;
    QToolButton* btnEnde = nullptr;
    QToolButton* btnSound = nullptr;
    QPushButton* btnHilfe = nullptr;

    QLabel* Picture1 = nullptr;   // score panel
    QLabel* Label1 = nullptr;
    QLabel* labelPunkte = nullptr;
    QLabel* Picture2 = nullptr;   // player panel
    QLabel* Label2 = nullptr;
    QLabel* labelSpielerName = nullptr;
    QLabel* bildZoo = nullptr;    // decoration

    QTimer* Timer1 = nullptr;     // the addition's solving animation
    QTimer* Timer2 = nullptr;     // the multiplication's solving animation

    ElefantenSpiel m_spiel;
    FaktVersuch m_produktVersuch;   // the product as a 1x1 fact
    bool m_lampeAn = false;
    QPalette m_eingabePalette;
};
