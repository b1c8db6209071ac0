// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Folders.h"
#include "AppSetup.h"
#include "FirstPaintReporter.h"
#include "Navigator.h"
#include "PictureDrawing.h"
#include "QtPlatform.h"
#include "ScreenScale.h"
#include "Shared.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv)
{
    // A full highscore folder under a file-size limit must not end a child's game.
    ignoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    // Before any window: every window is drawn at the one step chosen here.
    applyWindowScale();
    QApplication::setApplicationName(QStringLiteral("karubo-tumal"));
    QApplication::setDesktopFileName(QStringLiteral("org.karubotumal.tumal"));
    // The window icon from the pixels drawn beforehand (32x32 and 64x64):
    // cheaper at start than decoding PNGs or drawing the SVG.
    QIcon windowIcon;
    for (const int side : {32, 64})
        windowIcon.addPixmap(QPixmap::fromImage(PictureDrawing::readPrerendered(
            PictureDrawing::prerenderedPath(QStringLiteral("karubo-tumal"), QSize(side, side)))));
    QApplication::setWindowIcon(windowIcon);
    // Windows follow one another; the program ends when the chain ends.
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslationsAndFonts(app);

    QtPlatform platform;
    Shared shared(platform, findDataFolder(), findUserFolder());
    platform.setMusicFolder(shared.dataFolder());
    // The children's 1x1 facts also go where the class's protocols go.
    shared.fakten().setzeKlassenOrdner([] { return Folders::protocolFolder(); });
    shared.fakten().schreibeKlassenordnerImHintergrund();
    Navigator& navigator = shared.navigator();
    registerWindows(navigator);
    QObject::connect(&navigator, &Navigator::programEnded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    // For the start-up benchmark: tell the time after the main menu's first
    // paint and leave (nothing happens unless TUMAL_QUIT_WHEN_SHOWN is set).
    QObject::connect(&navigator, &Navigator::switched, &app, &FirstPaintReporter::watch,
                     Qt::SingleShotConnection);
    navigator.switchTo(QStringLiteral("tumalStart"));
    return app.exec();
}
