// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "GameWindow.h"
#include "RechnerRunde.h"
#include "SafeCaller.h"

#include <QPalette>
#include <array>
#include <optional>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Shared;

// "1X1 RECHNER": ten tasks of the task type chosen in the main menu,
// answered on a keypad, with help tasks after a wrong answer. The rules
// live in RechnerRunde; the window shows its state and passes the clicks on.
class rechner2 : public GameWindow, public SafeCaller {
    Q_OBJECT
public:
    static constexpr int hilfeZeilen = Hilfsaufgaben::zeilenAnzahl;

    explicit rechner2(Shared& shared, QWidget* parent = nullptr);

    const RechnerRunde& runde() const { return m_runde; }

    void backFromSafe() override;

public slots:
    void btnStart_Click();
    void btnCalc_Click(int i);
    void btnErase_Click();
    void btnEingabe_Click();
    void btnNextAufg_Click();
    void btnNocheinmal_Click();
    void btnNext_Click();
    void btnProtokoll_Click();
    void btnUebung_Click();
    void btnKarte_Click();
    // Enter in the box of help row i (TBzahl1(i) or hilfeLsg(i)).
    void hilfeEnter(int i);

protected:
    void endGame() override;
    // The keyboard of the task row: digits, Backspace and Enter in the
    // missing field; Enter on NÄCHSTE AUFGABE.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void baueFenster();
    void baueErgebnisfelder();
    void baueRechner();
    void baueMitte();
    void baueHilfe();
    void baueKnoepfe();
    void baueFaktenKnoepfe();
    void merkeFakt();

    void zeigeHilfsaufgaben();
    void aktualisiere();
    void folgeMitDemFokus();
    QLabel* eingabeFeld() const;
    bool tasteInAufgabenzeile(const QKeyEvent* taste);
    void zeigeAufgabenzeile();
    void zeigeErgebnisfelder();
    void zeigeCowboy(bool pfeift);
    void info(const QString& text);
    void sound(const QString& datei);
    QLineEdit* hilfeBox(int zeile) const;
    void normaleBox(QLineEdit* box, bool eingabe, bool grau);

    RechnerRunde m_runde;

    // --- controls (found by their object names) --------------------------------
    QLabel* SSPanel1 = nullptr;
    QLabel* SSPanel3 = nullptr;
    std::array<QLabel*, 10> LPrichtig{};
    std::array<QLabel*, 10> LPmitHilfe{};
    std::array<QLabel*, 10> LPfalsch{};
    QLabel* SSPanel2 = nullptr;
    QLabel* labelZahl1 = nullptr;
    QLabel* labelOperator = nullptr;
    QLabel* labelZahl2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* labelLsg = nullptr;
    QFrame* LinieA = nullptr;
    QFrame* LinieB = nullptr;
    std::array<QPushButton*, 10> btnCalc{};
    QPushButton* btnEingabe = nullptr;
    QPushButton* btnErase = nullptr;
    QPushButton* btnNextAufg = nullptr;

    QLabel* labelSpielerName = nullptr;
    QLabel* infoPic = nullptr;
    QLabel* cowboy = nullptr;
    QLabel* cowboyPf = nullptr;
    QLabel* LabelAnzAufg = nullptr;
    QLabel* labelPunkte = nullptr;

    QLabel* labelInfo = nullptr;
    QFrame* contHilfsaufgaben = nullptr;
    std::array<QLineEdit*, hilfeZeilen> TBzahl1{};
    std::array<QLabel*, hilfeZeilen> Lop{};
    std::array<QLineEdit*, hilfeZeilen> TBzweiteZahl{};
    std::array<QLabel*, hilfeZeilen> Gleich{};
    std::array<QLineEdit*, hilfeZeilen> hilfeLsg{};
    QFrame* Trennlinie = nullptr;

    QToolButton* btnStart = nullptr;
    QToolButton* btnNocheinmal = nullptr;
    QToolButton* btnNext = nullptr;
    QToolButton* btnEnd = nullptr;
    QToolButton* btnSound = nullptr;
    QPushButton* btnProtokoll = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnUebung = nullptr;
    QPushButton* btnKarte = nullptr;

    QPalette m_boxPalette;
    // The state the keyboard focus was last put in place for.
    std::optional<RechnerZustand> m_fokusZustand;
};
