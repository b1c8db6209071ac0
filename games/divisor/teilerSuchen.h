// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "GameWindow.h"
#include "SafeCaller.h"
#include "TeilerRegeln.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class WaldFeld;

// "Im Teilerwald": the child moves a frame over a board of 45 numbered cells
// with the arrow keys and presses Enter over every divisor of the number in
// play. Five numbers make a game; the score is counted up and down on the
// display. The window shows what TeilerRegeln holds and hands the child's
// actions to it.
class teilerSuchen : public GameWindow, public SafeCaller {
    Q_OBJECT
public:
    explicit teilerSuchen(Shared& shared, QWidget* parent = nullptr);
    ~teilerSuchen() override;

    const TeilerRegeln& regeln() const { return m_regeln; }

public slots:
    void btnStart_Click();
    void btnZahlenausw_Click();
    void btnZufall_Click();
    void btnOK_Click();
    void btnAbbrechen_Click();
    void btnPrimzahl_Click();
    void btnFertig_Click();
    void btnFindeNichtsMehr_Click();
    void btnNextZahl_Click();
    void btnNocheinmal_Click();
    void btnNextPlayer_Click();
    void btnProtokoll_Click();
    void btnProtokollEnde_Click();
    void btnProtokollDrucken_Click();
    // One tick of the score counter (every 100 ms while something is counted).
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void backFromSafe() override;
    void endGame() override;

private:
    void baueSpielfeld();
    void baueAnzeigen();
    void baueKnoepfe();
    void baueZahlenAuswahl();
    void baueProtokoll();

    void rahmenTaste(int key);
    void zahlEingabeTaste(int key);
    void feldKlick(int i);
    void nachSchritt(const TeilerSchritt& schritt);
    void rundeZuEnde();
    void neuesSpiel();
    void zeige();
    void zeigeFelder();
    void zeigeRahmen();
    void zeigePunkte();
    void zeigeProtokoll();
    void rahmenFokus();
    void sound(const QString& datei);

    TeilerRegeln m_regeln;

    // --- the controls (object names as in the window's description) -------------
    QLabel* Picture1 = nullptr;
    QLabel* info = nullptr;
    std::array<WaldFeld*, teilerFelder> feld{};
    WaldFeld* collector = nullptr;
    QPushButton* btnFertig = nullptr;
    QPushButton* btnFindeNichtsMehr = nullptr;
    QToolButton* btnPrimzahl = nullptr;
    QLabel* fehlerInfo = nullptr;
    QLabel* SSPanel1 = nullptr;
    std::array<QLabel*, 4> labelPunkte{};
    QLabel* Picture2 = nullptr;
    QLabel* LabelSpielerName = nullptr;
    QToolButton* btnZahlenausw = nullptr;
    QToolButton* btnZufall = nullptr;
    QToolButton* btnNextZahl = nullptr;
    QToolButton* btnStart = nullptr;
    QToolButton* btnNocheinmal = nullptr;
    QToolButton* btnNextPlayer = nullptr;
    QToolButton* btnEnde = nullptr;
    QToolButton* btnSound = nullptr;
    QPushButton* btnProtokoll = nullptr;
    QPushButton* btnHilfe = nullptr;
    QTimer* Timer1 = nullptr;

    QLabel* zahlenAuswahl = nullptr;
    QLabel* labelAuswahlInfo = nullptr;
    QLineEdit* textZahlenEingabe = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* labelDeineZahlen = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAbbrechen = nullptr;

    QLabel* protokoll = nullptr;
    QLabel* L_protokollName = nullptr;
    QLabel* L_protokollDatum = nullptr;
    std::array<QLabel*, teilerZahlenJeSpiel> L_teilerVon{};
    std::array<QLabel*, teilerZahlenJeSpiel> L_ProtokollGefunden{};
    std::array<QLabel*, teilerZahlenJeSpiel> L_ProtokollNichtGef{};
    QPushButton* btnProtokollEnde = nullptr;
    QPushButton* btnProtokollDrucken = nullptr;

    QPixmap m_kachelGrau;
    QPixmap m_kachelRot;
};
