// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "GameWindow.h"
#include "MemoryRegeln.h"

#include <QPixmap>
#include <array>

// Declares the window of a pairs game played with arithmetic cards. The rules sit by value in
// m_regeln and the window wraps widgets around them: slots take the buttons and the timer, two
// private methods take a card by its number, and zeige() brings the state of the rules to the
// screen. The widget pointers start as null, so code may use one only after it has been created.
class ClickLabel;
class MemoryKarte;
class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

// "MATHEMEMORY": one or two children turn cards of tasks and results and
// say whether two cards belong together. The rules live in MemoryRegeln;
// the window shows what they say after every step.
class mathememory : public GameWindow {
    Q_OBJECT
public:
    explicit mathememory(Shared& shared, QWidget* parent = nullptr);
    ~mathememory() override;

    // Gives a read-only view into the window's own rules, not a copy: later moves show through the
    // reference, and it is valid only as long as the window lives.
    const MemoryRegeln& regeln() const { return m_regeln; }

public slots:
    void btnStart_Click();
    void btnEinstellungen_Click();
    void btnRahmenOK_Click();
    void btnPassen_Click();        // "TREFFER"
    void btnPassenNicht_Click();   // "DANEBEN"
    void btnAufdecken_Click();
    void btnNeu_Click();
    void Timer1_Timer();           // the look at all cards is over

protected:
    void endGame() override;
    void closeBoxPressed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void baueFenster();
    void baueKarten();
    void bauePanels();
    void baueKnoepfe();
    void baueEinstellungen();

    // The parameter shares its name with the member array karte. In a definition that keeps the
    // name, the labels can be reached only as this->karte.
    void karteGedrueckt(int karte);
    void karteLosgelassen(int karte);
    void reihenEingabe();
    void reiheAbgelehnt();
    void einstellungenZuruecksetzen();
    void trageErgebnisseEin();
    void zeigeName(QLabel* label, int spieler);
    void sound(const QString& datei);
    // Shows the state of the rules: buttons, cards, names, scores, marks.
    void zeige();
    QPixmap bild(const QString& datei, const QSize& groesse) const;
    void meldeFehlendeBilder();

    MemoryRegeln m_regeln;

    QLabel* labelInfo = nullptr;
    QLabel* SSPanel1 = nullptr;
    QLabel* labelName1 = nullptr;
    QLabel* labelPunkte1 = nullptr;
    QLabel* SSPanel2 = nullptr;
    QLabel* labelName2 = nullptr;
    QLabel* labelPunkte2 = nullptr;
    QFrame* rahmen1 = nullptr;
    QFrame* rahmen2 = nullptr;
    QLabel* cowboy = nullptr;
    QPushButton* btnPassen = nullptr;
    QPushButton* btnPassenNicht = nullptr;
    QPushButton* btnAufdecken = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnEinstellungen = nullptr;
    QToolButton* btnNeu = nullptr;
    QPushButton* btnEnde = nullptr;
    QPushButton* btnSound = nullptr;
    QPushButton* btnHilfe = nullptr;
    QTimer* Timer1 = nullptr;
    // This array and the next have memoryKarten entries, so a valid index runs from 0 to
    // memoryKarten - 1. The empty braces set each entry to null.
    std::array<MemoryKarte*, memoryKarten> container{};
    std::array<QLabel*, memoryKarten> karte{};

    QFrame* RahmenEinstellungen = nullptr;
    QRadioButton* OP1spieler = nullptr;
    QRadioButton* OP2spieler = nullptr;
    ClickLabel* Image1 = nullptr;
    ClickLabel* Image2 = nullptr;
    ClickLabel* Image3 = nullptr;
    QRadioButton* OPmulti = nullptr;
    QRadioButton* OPdivi = nullptr;
    QRadioButton* OPgemischt = nullptr;
    QRadioButton* OPreihe = nullptr;
    QLineEdit* TB_Reihenzahl = nullptr;
    QPushButton* btnRahmenOK = nullptr;

    QPixmap m_rueckseite;
    QPixmap m_gedrueckt;
    QPixmap m_vorderseite;
    QString m_cowboyGezeigt;
    QFont m_namenSchrift;
};
