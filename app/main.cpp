#include "AppSetup.h"
#include "Navigator.h"
#include "QtPlatform.h"
#include "Shared.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    // A full highscore folder under a file-size limit must not end a child's game.
    ignoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karubo-tumal"));
    QApplication::setDesktopFileName(QStringLiteral("org.karubotumal.tumal"));
    QIcon windowIcon;
    windowIcon.addFile(QStringLiteral(":/icons/32x32/apps/karubo-tumal.png"));
    windowIcon.addFile(QStringLiteral(":/icons/64x64/apps/karubo-tumal.png"));
    QApplication::setWindowIcon(windowIcon);
    // Windows follow one another; the program ends when the chain ends.
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslationsAndFonts(app);

    QtPlatform platform;
    Shared shared(platform, findDataFolder(), findUserFolder());
    platform.setMusicFolder(shared.dataFolder());
    Navigator& navigator = shared.navigator();
    registerWindows(navigator);
    QObject::connect(&navigator, &Navigator::programEnded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    // For the start-up benchmark: once the main menu is shown (and its first
    // paint done), tell the time on the monotonic clock and leave.
    if (qEnvironmentVariableIsSet("TUMAL_QUIT_WHEN_SHOWN"))
        QObject::connect(&navigator, &Navigator::switched, &app, [] {
            QTimer::singleShot(0, qApp, [] {
                std::printf("shown %lld\n", static_cast<long long>(QDeadlineTimer::current().deadlineNSecs()));
                std::fflush(stdout);
                QApplication::quit();
            });
        });
    navigator.switchTo(QStringLiteral("tumalStart"));
    return app.exec();
}
