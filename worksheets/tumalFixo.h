// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "WorksheetSheets.h"

#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class Shared;

// FIXO!: worksheets of multiplication and division tasks as fixed-pitch
// text, to edit, copy into a word processor or print.
class tumalFixo : public QWidget {
    Q_OBJECT
public:
    explicit tumalFixo(Shared& shared, QWidget* parent = nullptr);
    ~tumalFixo() override;

    // The music file and the commands that start and stop it.
    static QString musikDatei() { return QStringLiteral("enterrag.mid"); }
    static QString musikAn() { return QStringLiteral("Play enterrag.mid"); }
    static QString musikAus() { return QStringLiteral("stop enterrag.mid"); }

    // The text of aufg as the sheet has it: every line ended by CR LF.
    QString blattText() const;
    // The marked part of aufg, line ends as CR LF; "" when nothing is marked.
    QString markierterText() const;

    // --- the window's state ----------------------------------------------
    BlattFelder felder;          // blattTyp, headings, indents, widths, blattReihe
    QString kindName;
    QString namensUeberschrift;

    // --- controls ----------------------------------------------------------
    QMenuBar* menuLeiste = nullptr;
    QMenu* HMmulti = nullptr;
    QMenu* UMschrMulti = nullptr;
    QMenu* HMdivi = nullptr;
    QMenu* UMschrDivi = nullptr;
    QAction* UM1x1 = nullptr;
    QAction* UM1x1_2 = nullptr;
    QAction* UMausw = nullptr;
    QAction* UM10er = nullptr;
    QAction* UM10er2 = nullptr;
    QAction* UM100er = nullptr;
    QAction* UUMeinst = nullptr;
    QAction* UUMzweist = nullptr;
    QAction* UUMdreist = nullptr;
    QAction* UMdivi100 = nullptr;
    QAction* UMdivi200 = nullptr;
    QAction* UMdivityp1 = nullptr;
    QAction* UMdivityp2 = nullptr;
    QAction* UMdivityp3 = nullptr;
    QAction* UMdivityp4 = nullptr;
    QAction* UUMschrDivi_1 = nullptr;
    QAction* UUMschrDivi_2 = nullptr;

    QWidget* flaeche = nullptr;   // the client area below the menu bar
    QLabel* Bild1 = nullptr;
    QPlainTextEdit* aufg = nullptr;
    QPushButton* btnAnzeigen = nullptr;
    QPushButton* btnKopieren = nullptr;
    QPushButton* btnMarkKopieren = nullptr;
    QPushButton* btnDrucken = nullptr;
    QPushButton* btnName = nullptr;
    QPushButton* btnMusik = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnEnde = nullptr;

public slots:
    // A menu entry of the catalogue (all but UMausw): hides aufg and sets
    // the fields of the type.
    void waehleBlattTyp(const QString& blattTyp);
    void UMausw_Click();

    void btnAnzeigen_Click();
    void zeigeAufgabenblatt();
    void btnKopieren_Click();
    void btnMarkKopieren_Click();
    void btnDrucken_Click();
    void btnName_Click();
    void btnMusik_Click();
    void btnHilfe_Click();
    void btnEnde_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void baueMenues();
    void kopiere(const QString& text);
    void achtung(const QString& text);
    void stoppeMusik();

    Shared& m_shared;
    bool m_musikGestoppt = false;   // "stop" sent on leaving
};
