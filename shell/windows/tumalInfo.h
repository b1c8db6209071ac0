// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class Shared;

// The info screen: name and version of the program, the maker, and a small
// winged creature that flies across the screen.
class tumalInfo : public QWidget {
    Q_OBJECT
public:
    explicit tumalInfo(Shared& shared, QWidget* parent = nullptr);

    QWidget* Inhalt = nullptr;         // holds all but the creature
    QPushButton* btnBeenden = nullptr;
    QFrame* Rahmen = nullptr;          // the rectangle around name and version
    QLabel* lblKarubo = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblUntertitel = nullptr;
    QLabel* lblKontaktTitel = nullptr;
    QLabel* lblKontakt = nullptr;
    QLabel* lblVertriebTitel = nullptr;
    QLabel* lblVertrieb = nullptr;
    QLabel* lblProdukteTitel = nullptr;
    QLabel* lblProdukte = nullptr;     // filled at load
    QLabel* Kater = nullptr;
    QLabel* Main = nullptr;
    QLabel* OpenWings = nullptr;
    QLabel* CloseWings = nullptr;
    QTimer Timer1;

public slots:
    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void legeInhaltFest();

    bool m_fluegelZu = false;   // which picture Main shows now
};
