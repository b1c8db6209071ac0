#include "AppSetup.h"
#include "Navigator.h"
#include "QtPlatform.h"
#include "Shared.h"
#include "WindowRegistry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karubo-tumal"));
    QApplication::setApplicationDisplayName(QStringLiteral("KARUBO Tumal 4.0"));
    QApplication::setDesktopFileName(QStringLiteral("karubo-tumal"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/karubo-tumal.svg")));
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
    navigator.switchTo(QStringLiteral("tumalStart"));
    return app.exec();
}
