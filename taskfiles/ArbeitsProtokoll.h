// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ProtokollDaten.h"

#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class Shared;

// "PROTOKOLL": the work protocol of one run of "Tests / Übungen", opened over
// the runner. It shows the run, prints it and appends its summary to a
// protocol file (*.pkl), a new one or one in the protocol folder.
class ArbeitsProtokoll : public QWidget {
    Q_OBJECT
public:
    ArbeitsProtokoll(Shared& shared, const ProtokollDaten& daten, QWidget* parent = nullptr);

    // The protocol has been saved since the window opened.
    bool gespeichert() const { return m_gespeichert; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void baueFenster();
    void baueTabelle();
    void bauePanel();
    void zeigeDaten();

    void cmdProtokollDrucken_Click();
    void cmdProtokollSpeichern_Click();
    void CmdProtHinzu_Click();
    void CmdOK_Click();
    void CmdAbbrechen_Click();
    void cmdProtokollBeenden_Click();

    void schliessePanel();
    // Asks before an unsaved protocol is dropped; true when the window may close.
    bool darfGehen();
    bool haengeAn(const QString& datei);

    Shared& m_shared;
    ProtokollDaten m_daten;

    QLabel* LblName = nullptr;
    QLabel* LblDatum = nullptr;
    QLabel* LblModus = nullptr;
    QLabel* LblAufgabenArt = nullptr;
    QLabel* LblAnzAufgaben = nullptr;
    QLabel* LblRichtig = nullptr;
    QLabel* LblMitHilfe = nullptr;
    QLabel* LblFalsch = nullptr;
    std::array<QLabel*, 20> LBaufgabe{};
    std::array<QLabel*, 20> LblVersuch1{};
    std::array<QLabel*, 20> LblVersuch2{};
    std::array<QLabel*, 20> LblVersuch3{};
    std::array<QLabel*, 20> LblHilfeAngefordert{};
    std::array<QLabel*, 20> LblZeit{};

    QPushButton* cmdProtokollDrucken = nullptr;
    QPushButton* cmdProtokollSpeichern = nullptr;
    QPushButton* CmdProtHinzu = nullptr;
    QPushButton* cmdProtokollBeenden = nullptr;

    QWidget* PicSpeichernIn = nullptr;
    QLabel* LblFileName = nullptr;
    QListWidget* File1 = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdAbbrechen = nullptr;

    bool m_gespeichert = false;
    bool m_darfSchliessen = false;
    QString m_letzteDatei;
};
