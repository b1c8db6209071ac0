// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Every window of the program at the window scale step the program chooses
// for the screen it runs on (or the one --fenstergroesse names): each is
// shown in turn, saved as a picture and measured against the screen.
//
//   Xvfb :71 -screen 0 1366x768x24 &
//   DISPLAY=:71 QT_QPA_PLATFORM=xcb build/bench/window_shots FOLDER [--fenstergroesse N]
//
// Prints each window's size on screen in device pixels and whether it fits;
// FOLDER/<step>-<window>.png holds what it showed.
#include "AppSetup.h"
#include "Navigator.h"
#include "ScreenScale.h"
#include "ScriptedPlatform.h"
#include "Shared.h"
#include "WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int step = applyWindowScale();
    installTranslationsAndFonts(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_shots FOLDER [--fenstergroesse N]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    ScriptedPlatform platform;
    QTemporaryDir userFolder;
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), userFolder.path());
    Navigator& navigator = shared.navigator();
    registerWindows(navigator);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenPixels = screen->size() * screen->devicePixelRatio();
    std::printf("screen %dx%d, step %d %%\n", screenPixels.width(), screenPixels.height(), step);
    int tooLarge = 0;
    auto shoot = [&](QWidget* w, const QString& name) {
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            std::printf("  %s was not shown\n", qPrintable(name));
        QTest::qWait(50);
        const QSize pixels = w->size() * w->devicePixelRatioF();
        const bool fits = pixels.width() <= screenPixels.width() && pixels.height() <= screenPixels.height();
        tooLarge += fits ? 0 : 1;
        std::printf("  %-20s %5d x %4d  %s\n", qPrintable(name), pixels.width(), pixels.height(),
                    fits ? "fits" : "LARGER THAN THE SCREEN");
        w->grab().save(folder.filePath(QStringLiteral("%1-%2.png").arg(step).arg(name)));
    };
    for (const QString& name : navigator.names()) {
        navigator.switchTo(name);
        navigator.processPending();
        QWidget* w = navigator.current();
        if (!w)
            continue;
        shoot(w, name);
        if (name == QLatin1String("tumalStart"))
            if (auto* b = w->findChild<QAbstractButton*>(QStringLiteral("btnRechner"))) {
                b->click();
                shoot(w, QStringLiteral("tumalStart-Auswahl"));
            }
    }
    return tooLarge == 0 ? 0 : 1;
}
