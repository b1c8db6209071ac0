// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class Shared;

// The help window of FIXO!: six topics, each with a short text for teachers
// and parents. It places itself at the right edge of the worksheet window
// (its parent while it loads).
class zHilfe4 : public QWidget {
    Q_OBJECT
public:
    explicit zHilfe4(Shared& shared, QWidget* parent = nullptr);

    static constexpr int anzahlThemen = 6;
    // The caption beside the topic button i, and the text it shows.
    static QString themenName(int i);
    static QString themenText(int i);

    std::array<QPushButton*, anzahlThemen> hilfeThemen{};
    std::array<QLabel*, anzahlThemen> themenLabel{};
    QLabel* hilfeText = nullptr;
    QPushButton* btnEnde = nullptr;

public slots:
    void hilfeThemen_Click(int index);
    void btnEnde_Click();

private:
    void passeSchriftAn();
    void platziereNeben(QWidget* fixo);

    Shared& m_shared;
};
