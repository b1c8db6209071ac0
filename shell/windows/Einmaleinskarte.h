// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "FaktenKasten.h"

#include <QString>
#include <QWidget>

class FaktenKarte;
class QLabel;
class QPushButton;
class Shared;

// "1x1-Karte": a child's map of the multiplication table and of its
// divisions, read from the fact store when the window opens, with a
// printout. A tool window, opened over the calculator or the highscore list.
class Einmaleinskarte : public QWidget {
    Q_OBJECT
public:
    Einmaleinskarte(Shared& shared, const QString& name, QWidget* parent = nullptr);

    const FaktenKasten& kasten() const { return m_kasten; }

public slots:
    void btnDrucken_Click();

private:
    Shared& m_shared;
    QString m_name;
    FaktenKasten m_kasten;

    QLabel* labelTitel = nullptr;
    FaktenKarte* karteMal = nullptr;
    FaktenKarte* karteGeteilt = nullptr;
    QLabel* labelGekonnt = nullptr;
    QPushButton* btnDrucken = nullptr;
    QPushButton* btnSchliessen = nullptr;
};
