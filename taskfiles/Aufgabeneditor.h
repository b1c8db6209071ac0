// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "AufgabeneditorRegeln.h"
#include "GameWindow.h"

#include <QStringList>
#include <array>

class ClickLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class QValidator;
class Shared;

// "Aufgabeneditor": teachers and parents write up to twenty multiplication
// and division tasks, each with a help text, and save them as a task file
// (*.afg) for "Tests / Übungen".
class Aufgabeneditor : public GameWindow {
    Q_OBJECT
public:
    explicit Aufgabeneditor(Shared& shared, QWidget* parent = nullptr);

    EditorZustand zustand() const { return m_zustand; }
    int aktuelleZeile() const { return m_aktuelleZeile; }
    // The stored help texts of the twenty rows.
    const QStringList& kommentarListe() const { return m_kommentarListe; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box leaves like BEENDEN, without a question.
    void closeBoxPressed() override;

private:
    void baueFenster();
    void baueZeile(int i);

    void cmdNeu_Click();
    void cmdOpen_Click();
    void cmdBearbeiten_Click();
    void cmdSpeichern_Click();
    void CmdBeenden_Click();

    void TBoperator_Enter(int i);
    void TBkommentar_Enter();

    void sperre(bool gesperrt);
    void leereZeilen();
    void waehleZeile(int i);
    int zeileVon(QObject* box) const;
    EditorZeilen zeilen() const;
    void meldung(const QString& text);


    std::array<ClickLabel*, editorZeilen> LBaufgabenNummer{};
    std::array<QLabel*, editorZeilen> m_nummern{};   // the same, as labels
    std::array<QLineEdit*, editorZeilen> TBersteZahl{};
    std::array<QLineEdit*, editorZeilen> TBoperator{};
    std::array<QLineEdit*, editorZeilen> TBzweiteZahl{};
    std::array<QLabel*, editorZeilen> gleich{};   // Label2 .. Label21
    std::array<QLineEdit*, editorZeilen> TBlsg{};
    QLabel* Label1 = nullptr;
    QLineEdit* TBkommentar = nullptr;
    QPushButton* cmdNeu = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdBearbeiten = nullptr;
    QPushButton* cmdSpeichern = nullptr;
    QPushButton* cmdHilfe = nullptr;
    QPushButton* CmdBeenden = nullptr;

    QValidator* m_codepage;   // every box takes only what the file's code page holds
    EditorZustand m_zustand = EditorZustand::Leer;
    int m_aktuelleZeile = 0;
    int m_kommentarZeile = 0;   // the row whose help text TBkommentar shows (its number is red)
    QStringList m_kommentarListe;
    QString m_letzteDatei;   // opened or saved last; the dialogs offer it again
};
