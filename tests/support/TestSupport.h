// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// A scripted platform and a fresh shared state with an empty user folder,
// for tests that drive windows headlessly.

#include "Navigator.h"
#include "ScriptedPlatform.h"
#include "Shared.h"
#include "Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

struct TestEnv {
    ScriptedPlatform platform;
    QTemporaryDir userDir;
    Shared shared{platform, QStringLiteral(TUMAL_DATA_DIR), userDir.path()};
    // The program's settings files, the user's and the computer's
    // (settingsDir/user, settingsDir/system): never the machine's /etc/xdg.
    QTemporaryDir settingsDir;

    TestEnv()
    {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, settingsDir.filePath(QStringLiteral("user")));
            QSettings::setPath(format, QSettings::SystemScope, settingsDir.filePath(QStringLiteral("system")));
        }
        shared.soundKarteDa = -1;
        installFontSubstitutes();   // the fonts the program itself uses
        useClassicStyle();          // and its look
    }

    Navigator& nav() { return shared.navigator(); }

    // Carries out a pending switch and lets the window system settle.
    void settle()
    {
        nav().processPending();
        QCoreApplication::processEvents();
    }
};

// An empty window under a name, standing in for a window that a test does
// not need for real (the main menu a game goes back to, the help viewer).
inline QWidget* platzhalter(const char* name)
{
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(name));
    return w;
}

// Finds a named control below w and fails the test if it is missing.
template <typename T>
T* control(QWidget* w, const QString& name)
{
    T* c = w ? w->findChild<T*>(name) : nullptr;
    if (!c)
        qWarning("control %s not found", qPrintable(name));
    return c;
}

inline void click(QWidget* w, const QString& name)
{
    auto* b = control<QAbstractButton>(w, name);
    QVERIFY2(b, qPrintable(name));
    QVERIFY2(b->isEnabled(), qPrintable(name + QStringLiteral(" is disabled")));
    b->click();
}
