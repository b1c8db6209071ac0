// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "FaktenSpeicher.h"
#include "FileNames.h"

#include <QString>
#include <QtGlobal>

class Platform;
class Navigator;
class QWidget;

// The state that all windows share, and the shared services that work on it.
// The application creates one and hands it to every window.
class Shared {
public:
    Shared(Platform& platform, QString dataFolder, QString userFolder);
    ~Shared();
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    // --- shared variables (flags are -1 for true, 0 for false) ------------
    QString modulKennung;
    QString hscDatei;
    qint16 punkte = 0;
    QString spielerName;
    qint16 soundKarteDa = 0;
    qint16 soundAn = 0;
    QString soundDatei;
    QString aufgabenTyp;
    qint16 einmaleinsReihe = 0;
    qint16 anzAufgaben = 0;

    // --- services ---------------------------------------------------------
    // Plays soundDatei (asynchronously) if soundAn is not 0 and soundKarteDa is -1.
    void spieleSound();
    // Convenience: soundDatei := file, then spieleSound().
    void spieleSound(const QString& file);
    // Asks for the player's name; cancel gives "".
    void frageName(QWidget* parent);
    // Moves the window to the middle of its screen.
    static void zentriereFenster(QWidget* window);
    // Enters a result into the highscore file named by hscDatei.
    void trageHighscoreEin(const QString& name, qint16 score);
    // Records the answer to a 1x1 fact for spielerName, in the window named
    // by modulKennung, at the platform's time (nothing without a name).
    void merkeFakt(const EinmaleinsFakt& fakt, FaktAusgang ausgang);
    // Every child's 1x1 facts: the user's folder, and the class's folder
    // when the application hands it in.
    FaktenSpeicher& fakten() { return m_fakten; }

    // --- surroundings -----------------------------------------------------
    Platform& platform() { return m_platform; }
    Navigator& navigator() { return *m_navigator; }

    // The read-only data folder (help texts, sounds, music).
    QString dataFolder() const { return m_dataFolder; }
    // The user's writable folder (highscore files, protocol files).
    QString userFolder() const { return m_userFolder; }
    // Full path of a file in the data folder, the name matched without regard
    // to case; if no such file exists, the path under the name as given.
    QString dataFile(const QString& name) const;
    // Likewise for the user's folder (created when missing).
    QString userFile(const QString& name) const;

private:
    Platform& m_platform;
    Navigator* m_navigator;
    QString m_dataFolder;
    QString m_userFolder;
    FaktenSpeicher m_fakten;
};
