// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QFrame>
#include <QLabel>

#include "ClickLabel.h"
#include <QString>
#include <QVector>

class QPushButton;

// A label that reports a click (press and release over it).

// The main menu's task-type selection: four columns of boxes with sample
// task lines; a click on a box chooses the calculator's task type.
class AuswahlPanel : public QFrame {
    Q_OBJECT
public:
    enum Spalte { Multi1x1 = 0, Zehnerzahlen = 1, Reihen = 2, Bis200 = 3 };
    static constexpr int spaltenAnzahl = 4;

    explicit AuswahlPanel(QWidget* parent);

    // Colours the chosen column as active (the others as inactive) and shows the panel.
    void oeffneSpalte(int spalte);
    // All boxes of the column light yellow, box index red.
    void markiereBox(int spalte, int index);
    int offeneSpalte() const { return m_offeneSpalte; }

    static int boxAnzahl(int spalte);
    // The task-type key stored by a click on box index of the column.
    static QString schluessel(int spalte, int index);

    // The boxes and their clickable first lines, per column.
    const QVector<QFrame*>& boxen(int spalte) const;
    const QVector<ClickLabel*>& ersteZeilen(int spalte) const;

    // Controls, named like the program's controls.
    QVector<QFrame*> PBmulti1x1, zehn, reihen, bis20x20;
    QVector<ClickLabel*> multi, zehner, reihe, bis20;
    // Column headings: a filled shape, the column's name and the question.
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    QFrame* Shape3 = nullptr;
    QFrame* Shape4 = nullptr;
    QLabel* LBmulti2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LBmulti1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* cmdAuswahlOK = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    QPushButton* btnAuswahlHilfe = nullptr;

signals:
    void boxGeklickt(int spalte, int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void baueSpalte(int spalte);

    QFrame* m_shape[spaltenAnzahl] = {};
    QLabel* m_titel[spaltenAnzahl] = {};
    QLabel* m_frage[spaltenAnzahl] = {};
    QLabel* m_kater = nullptr;
    int m_offeneSpalte = -1;
};
