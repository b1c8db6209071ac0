// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "GameWindow.h"
#include "TresorSpiel.h"

#include <QWidget>
#include <array>

class ClickLabel;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class Shared;

// "Knacke den Tresor!": the reward game. The child guesses a hidden row of
// four animals in at most eight rows; each guess is answered by how many
// animals stand in the right place and how many are right but misplaced.
class Tresor : public GameWindow {
    Q_OBJECT
public:
    explicit Tresor(Shared& shared, QWidget* parent = nullptr);
    ~Tresor() override;

    // The state of the game; the controls carry their names as objectName.
    const TresorSpiel& spiel() const { return m_spiel; }

    // The picture names of the six animals, by symbol number 1..6.
    static QString tierBild(int symbol);

public slots:
    void Timer1_Timer();
    // One step of the covers' opening (several twips); the last step
    // uncovers the combination.
    void deckelSchritt();
    // All remaining steps at once.
    void deckelOeffnen();

    void cmdStart_Click();
    void cmdEinstellungen_Click();
    void cmdOK_Click();
    void cmdVergleichen_Click();
    void cmdZeigen_Click();
    void cmdHilfe_Click();
    void cmdBeenden_Click();

protected:
    // The window has no close box, but some window managers draw one anyway
    // (and Alt+F4 asks as well): such a request leaves the safe like "Beenden".
    void closeBoxPressed() override;

private:
    void bauePalette();
    void baueGitter();
    void neuesSpiel();
    // The buttons, the settings frame, the headline and the active row as
    // the state says.
    void zeigeZustand();
    void zelleGeklickt(int zeile, int index);
    void zeigeDeckel();
    void setzeBild(QLabel* box, const QString& name);
    // Leaves the safe: hscDatei back, the caller reopened.
    void verlassen();

    // --- controls ------------------------------------------------------------
    QLabel* LblName = nullptr;
    QLabel* Picture1 = nullptr;
    std::array<QLabel*, tresorStellen> Vorgabe{};   // Vorgabe(1..4) at [0..3]
    std::array<QLabel*, tresorStellen> black{};     // black(1..4): the covers
    QLabel* Zeitanzeige = nullptr;
    QLabel* LblPunkte = nullptr;
    QPushButton* cmdVergleichen = nullptr;
    QPushButton* cmdZeigen = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdEinstellungen = nullptr;
    QPushButton* cmdBeenden = nullptr;
    QPushButton* cmdHilfe = nullptr;
    QGroupBox* FrameEinstellungen = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* cmdOK = nullptr;
    ClickLabel* Dino = nullptr;
    ClickLabel* Ente = nullptr;
    ClickLabel* Hase = nullptr;
    ClickLabel* Biber = nullptr;
    ClickLabel* Kroko = nullptr;
    ClickLabel* Snake = nullptr;
    QLabel* Headline = nullptr;
    QLabel* SSPanel2 = nullptr;
    QLabel* richtig = nullptr;
    QLabel* falscherOrt = nullptr;
    // The grids by row (1..8 at [0..7], row 1 at the bottom) and index
    // (1..4 at [0..3]): cells V1..V8, their click labels lblV1..lblV8 and
    // the answer boxes K1..K8.
    std::array<std::array<QLabel*, tresorStellen>, tresorZeilen> V{};
    std::array<std::array<ClickLabel*, tresorStellen>, tresorZeilen> lblV{};
    std::array<std::array<QLabel*, tresorStellen>, tresorZeilen> K{};
    QTimer* Timer1 = nullptr;        // the clock, 1000 ms
    QTimer* TimerDeckel = nullptr;   // the covers' opening after "ZEIGEN"

    TresorSpiel m_spiel;
    QString m_hscDateiDesAufrufers;
    bool m_beendet = false;
};
