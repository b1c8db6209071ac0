// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class Shared;

// The list of the eight best results of one game ("DIE BESTEN").
class hscTumal : public QWidget {
    Q_OBJECT
public:
    explicit hscTumal(Shared& shared, QWidget* parent = nullptr);

    QMenuBar* menuLeiste = nullptr;
    // "&Highscore auswählen": an item for every game of the ActivityCatalogue
    // that keeps highscores (UMelefant, UMaffen, ...)
    QMenu* HMauswahl = nullptr;
    QMenu* HMkarte = nullptr;       // "1x1-&Karte"
    QAction* UMkarte = nullptr;

    QPushButton* btnHighscoreAnzeige = nullptr;
    QPushButton* btnHighscoreEnde = nullptr;
    QFrame* Picture1 = nullptr;
    std::array<QLabel*, 8> LabelSpielerName{};
    std::array<QLabel*, 8> LabelPunkte{};

public slots:
    void btnHighscoreAnzeige_Click();
    // A child's 1x1 map: the player's, or the name the child types.
    void UMkarte_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addGame(const QString& objectName, const QString& text, const QString& file);

    Shared& m_shared;
};
