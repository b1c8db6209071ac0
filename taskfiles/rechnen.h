// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "GameWindow.h"
#include "Rechenlauf.h"

#include <QString>
#include <array>
#include <memory>

class ClickLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

// "AUFGABEN" (Tests / Übungen): the child works through a task file as a
// test or an exercise; at the end the work protocol can be looked at,
// printed and saved.
class rechnen : public GameWindow {
    Q_OBJECT
public:
    explicit rechnen(Shared& shared, QWidget* parent = nullptr);
    ~rechnen() override;

    enum class Zustand { Bereit, Laeuft, Fertig };
    Zustand zustand() const;
    // The run, once a file is open (nullptr before).
    const Rechenlauf* lauf() const { return m_lauf.get(); }
    bool protokollGezeigt() const { return m_protokollGezeigt != 0; }

public slots:
    // One tick of Timer1 (every second while a task runs).
    void Timer1_Timer();

protected:
    void closeBoxPressed() override;
    void endGame() override;

private:
    void baueFenster();
    void baueZeile(int k);

    void cmdOeffnen_Click();
    void cmdHilfeAnfordern_Click();
    void cmdProtokollZeigen_Click();
    void cmdEnde_Click();
    void antwortEnter(QLineEdit* box);

    void starteAufgabe();
    void oeffneAntwortfeld();
    void markiereAntwort(QLineEdit* box);
    void beendeLauf();
    void zeigeProtokoll();
    QLineEdit* antwortfeld() const;
    void meldung(const QString& text);

    std::array<ClickLabel*, 20> LBaufgabenNummer{};
    std::array<QLabel*, 20> m_nummern{};   // the same, as labels
    std::array<QLineEdit*, 20> TBersteZahl{};
    std::array<QLabel*, 20> LblOperator{};
    std::array<QLineEdit*, 20> TBzweiteZahl{};
    std::array<QLabel*, 20> LblGleich{};
    std::array<QLineEdit*, 20> TextLoesung{};
    QLabel* LblKommentar = nullptr;
    QRadioButton* OptionUebung = nullptr;
    QRadioButton* OptionTest = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdHilfeAnfordern = nullptr;
    QToolButton* cmdOeffnen = nullptr;
    QToolButton* cmdProtokollZeigen = nullptr;
    QToolButton* CmdHelp = nullptr;
    QToolButton* cmdEnde = nullptr;
    QTimer* Timer1 = nullptr;

    qint16 m_testModus = 0;
    qint16 m_protokollGezeigt = 0;
    std::unique_ptr<Rechenlauf> m_lauf;
    QString m_falscheAntwort;   // the current task's last wrong answer, still in its box
};
