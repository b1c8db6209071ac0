// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Shared.h"

#include "FileNames.h"
#include "Highscore.h"
#include "Navigator.h"
#include "Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Holds the state and services that windows work with: sounds, the player's name, window
// placement, highscores and answered facts, with files looked up in a data folder or a user
// folder. Callers set fields such as hscDatei, modulKennung and spielerName first, and the methods
// read them when called. The Navigator is built before the folders and m_fakten, so its
// constructor must not use them through this object. m_fakten takes its path from the member
// m_userFolder, as the parameter is already moved from; this relies on the declaration order of
// the members.
Shared::Shared(Platform& platform, QString dataFolder, QString userFolder)
    : m_platform(platform)
    , m_navigator(new Navigator(*this))
    , m_dataFolder(std::move(dataFolder))
    , m_userFolder(std::move(userFolder))
    , m_fakten(m_userFolder)
{
}

Shared::~Shared()
{
    // Runs before the members are destroyed, so the Navigator can still use its Shared while it
    // goes.
    delete m_navigator;
}

void Shared::spieleSound()
{
    if (soundAn != 0 && soundKarteDa == -1)
        m_platform.playWave(dataFile(soundDatei));
}

void Shared::spieleSound(const QString& file)
{
    // The name stays stored, so a later spieleSound() without an argument plays the same file
    // again.
    soundDatei = file;
    spieleSound();
}

void Shared::frageName(QWidget* parent)
{
    // Replaces an earlier name even on cancel; with the empty name merkeFakt then records nothing.
    spielerName = m_platform.inputBox(parent, QStringLiteral("Bitte gib deinen Namen ein:"),
                                      QStringLiteral("Name eingeben"), QString());
}

void Shared::zentriereFenster(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The area may not start at 0: on a second screen at x = 1920, 1920 wide, a window 632 wide
    // goes to 1920 + 960 - 316 = 2564.
    const QRect area = screen->availableGeometry();
    // Before a window is shown its frame is not known yet, so the size without the frame has to
    // do.
    const QSize size = window->frameGeometry().size().isValid() && window->isVisible()
        ? window->frameGeometry().size()
        : window->size();
    window->move(area.x() + area.width() / 2 - size.width() / 2,
                 area.y() + area.height() / 2 - size.height() / 2);
}

void Shared::trageHighscoreEin(const QString& name, qint16 score)
{
    highscoreEintragen(userFile(hscDatei), name, score, ShareLock::keepWindowsPainted());
}

void Shared::merkeFakt(const EinmaleinsFakt& fakt, FaktAusgang ausgang)
{
    // Trimmed for this test only; the name is stored as it was typed.
    if (spielerName.trimmed().isEmpty())
        return;
    m_fakten.merke(spielerName, {m_platform.now().toUTC(), fakt, ausgang, modulKennung});
}

QString Shared::dataFile(const QString& name) const
{
    return findFileNoCase(m_dataFolder, name);
}

QString Shared::userFile(const QString& name) const
{
    // mkpath also succeeds when the folder exists, so it can run before each lookup.
    QDir().mkpath(m_userFolder);
    return findFileNoCase(m_userFolder, name);
}
