// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QHash>
#include <QWidget>

struct Activity;
class AuswahlPanel;
class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class Shared;

// The main menu: the program's first window, from which every activity starts.
class tumalStart : public QWidget {
    Q_OBJECT
public:
    explicit tumalStart(Shared& shared, QWidget* parent = nullptr);

    // Headings over the two blocks of picture buttons.
    QLabel* SSPanel1 = nullptr;
    QLabel* SSPanel2 = nullptr;

    // Learning activities: multiplication ...
    QToolButton* btnRechner = nullptr;
    QToolButton* btnReiheAusw = nullptr;
    QToolButton* btnElefant = nullptr;
    QToolButton* btnMal10 = nullptr;
    QToolButton* btnMemory = nullptr;
    QToolButton* btnTest = nullptr;
    // ... and division.
    QToolButton* btnAffen = nullptr;
    QToolButton* btnDivi = nullptr;
    QToolButton* btnDiv10 = nullptr;
    QToolButton* btnTeilerwald = nullptr;
    QToolButton* btnDivi200 = nullptr;
    QLabel* Image1 = nullptr;   // small picture beside btnDivi200

    QLabel* Anzeige1 = nullptr; // the tomcat
    QGroupBox* Rahmen1 = nullptr;
    QLabel* info = nullptr;

    // Tools, along the bottom edge.
    QPushButton* btnHighscore = nullptr;
    QPushButton* btnHelp1 = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnProtokolleAnsehen = nullptr;
    QPushButton* btnAufgabenEditor = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* btnEnde = nullptr;

    // The task-type selection: null until it first opens.
    AuswahlPanel* PBauswahl = nullptr;

    // Index of the box last clicked in the selection panel.
    qint16 auswahlIndex = 0;

    // The picture buttons, in the order of the two blocks.
    QList<QToolButton*> bildKnoepfe() const;
    // Everything that "disable the menu" switches off.
    QList<QWidget*> menuSteuerelemente() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startSequenz();
    void zaehleSoundKarten();
    void baueBildKnoepfe();
    void baueInfo();
    void baueWerkzeugKnoepfe();
    void verbinde();
    AuswahlPanel* auswahl();

    void zeigeInfo(const QString& text);
    void menuFreigeben(bool an);
    void oeffneAuswahl(int spalte, bool menuSperren);
    void boxGeklickt(int spalte, int index);
    // The activity's control was clicked: its window opens (its highscore
    // file chosen first), or for a help topic the help viewer.
    void starte(const Activity& aktivitaet, QAbstractButton* knopf);
    void verbindeAktivitaeten(QWidget* bereich);
    // The activity that a control of the selection panel starts: the
    // calculator for "OK", the help on choosing task types for "Hilfe".
    static const Activity& panelAktivitaet(const QAbstractButton* knopf);
    static const Activity& panelAktivitaet(const QString& knopf);
    static const Activity& rechnerAktivitaet();
    void nichtsAuswaehlen();
    void reiheAuswaehlen();
    void endeFrage();

    // True if the named window exists; otherwise tells the user that this
    // part of the program is not there yet.
    bool fensterVorhanden(const QString& name);
    void wechsleZu(const QString& name);
    void oeffneUeber(const QString& name);

    Shared& m_shared;
    QHash<const QObject*, QString> m_infoTexte;
    bool m_soundGezaehlt = false;   // soundKarteDa taken since the menu loaded
};
