// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QWidget>

class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class Shared;

// The help viewer: one of the program's help texts, chosen by the activity
// that is open (modulKennung) or through its menu.
class tumalhelp : public QWidget {
    Q_OBJECT
public:
    explicit tumalhelp(Shared& shared, QWidget* parent = nullptr);

    // The help file that belongs to an activity key; "" for any other key.
    static QString hilfeDatei(const QString& modulKennung);

    // Shown in place of a help text that is missing or empty.
    static QString keineHilfe();

    // Replaces the text by the help file (every byte but the last).
    void ladeHilfe(const QString& fileName);

    QMenuBar* menuLeiste = nullptr;
    // "Hilfe&thema auswählen": an item for every help text of the
    // ActivityCatalogue (UM1x1, UMelefanten, ...) and UMprotokolle
    QMenu* HMwahl = nullptr;

    QPlainTextEdit* hilfe = nullptr;
    QPushButton* btnEnde = nullptr;

public slots:
    void btnEnde_Click();

private:
    void addTopic(const QString& objectName, const QString& text, const QString& file);

    Shared& m_shared;
};
