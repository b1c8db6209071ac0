// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "AffenFakten.h"
#include "AffenSpiel.h"
#include "GameWindow.h"
#include "SafeCaller.h"

#include <QPixmap>
#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QPushButton;
class Shared;

// "AFFEN FÜTTERN - DIVIDIEREN LERNEN": the child shares bananas fairly among
// monkeys and writes the division and the multiplication that belong to it;
// ten feedings make a game. The rules live in AffenSpiel; this window shows
// them and passes on every click and Enter.
class Affen2 : public GameWindow, public SafeCaller {
    Q_OBJECT
public:
    using Feld = AffenSpiel::Feld;

    explicit Affen2(Shared& shared, QWidget* parent = nullptr);

    const AffenSpiel& spiel() const { return m_spiel; }

public slots:
    void cmdStart_Click();
    void cmdNaechsteFuetterung_Click();
    void cmdInfoOK_Click();
    void cmdNochEinmal_Click();
    void cmdNaechster_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The safe hands the game back: the game is over, another may follow.
    void backFromSafe() override;

private:
    void baueFenster();
    void baueBananenKiste();
    void baueAffenkisten();
    void baueStartBild();
    void baueAntwortPanels();
    void baueInfo();
    void baueKnoepfe();
    QLineEdit* antwortFeld(QWidget* panel, Feld feld, int modus, const QRect& r, int maxLaenge);
    QLabel* beschriftung(QWidget* panel, const QString& name, const QString& text, const QRect& r);

    void fuehreAus(const AffenSpiel::Schritt& schritt);
    void zeige();
    void zeigeBild();
    void zeigeFelder();
    QLineEdit* feld(Feld f, int modus) const;

    AffenSpiel m_spiel;
    AffenFakten m_fakten;

    QLabel* LBanzBananen = nullptr;
    QLabel* BananenKiste = nullptr;
    std::array<QLabel*, bananenPlaetze> Banane{};
    std::array<QLabel*, affenMax> Affenkiste1{};
    std::array<QLabel*, affenMax> Affe{};
    std::array<std::array<QLabel*, bananenJeAffeMax>, affenMax> BananeK{};
    QLabel* PBbanane = nullptr;
    QLabel* PBaffe = nullptr;
    QLabel* PBaffeFroh = nullptr;
    QPixmap m_bananeImKorb;   // PBbanane at the size of a monkey box's place

    QLabel* StartBild = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;

    std::array<QWidget*, 2> ContDivision{};   // ContDivisionOhneRest, ContDivisionMitRest
    // The boxes by Feld and modus; TBrest, TBrest2 and TBrest3 exist with remainder only.
    std::array<std::array<QLineEdit*, 2>, int(Feld::TBproduktRichtig)> m_felder{};

    QLabel* ContInfo = nullptr;
    QLabel* LBinfo = nullptr;
    QPushButton* cmdInfoOK = nullptr;

    QLabel* LBname = nullptr;
    QLabel* LBpunkte = nullptr;
    QToolButton* cmdNaechsteFuetterung = nullptr;
    QToolButton* cmdStart = nullptr;
    QToolButton* cmdEnde = nullptr;
    QToolButton* cmdNochEinmal = nullptr;
    QToolButton* cmdNaechster = nullptr;
    QToolButton* cmdHilfe = nullptr;
    QToolButton* cmdSound = nullptr;
};
