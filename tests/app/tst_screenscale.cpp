// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The program's windows at the step chosen at start: the computer's setting
// read through the program's settings, and the main menu at 175 % drawn
// from its drawings pixel for pixel, on an offscreen screen of 1920x1080.
#include "PictureDrawing.h"
#include "ProgramSettings.h"
#include "ScreenScale.h"
#include "TestSupport.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "WindowScale.h"
#include "tumalStart.h"

#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QPainter>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>

namespace {
// The settings files lie in the test's own folders, never in /etc/xdg.
QTemporaryDir* configFolders()
{
    static QTemporaryDir dir;
    return &dir;
}
} // namespace

class tst_screenscale : public QObject {
    Q_OBJECT
public:
    static void initMain()
    {
        qunsetenv("QT_SCALE_FACTOR");
        // a school's screen, 1920x1080
        QFile screens(configFolders()->filePath(QStringLiteral("screens.json")));
        if (screens.open(QIODevice::WriteOnly))
            screens.write(R"({"screens": [{"name": "school", "x": 0, "y": 0, "width": 1920, "height": 1080,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, configFolders()->filePath(QStringLiteral("etc")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolders()->filePath(QStringLiteral("home")));
    }

private slots:
    void settingOfTheComputer_data();
    void settingOfTheComputer();
    void mainMenuAt175IsItsDrawings();
    void noWindowLargerThanTheLargest();
};

void tst_screenscale::settingOfTheComputer_data()
{
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("step");
    QTest::newRow("none: automatic") << "" << "" << 175;
    QTest::newRow("the computer's") << "150 %" << "" << 150;
    QTest::newRow("the user's over the computer's") << "150" << "125" << 125;
    QTest::newRow("175") << "175" << "" << 175;   // last: the next test runs at it
}

void tst_screenscale::settingOfTheComputer()
{
    QFETCH(QString, computer);
    QFETCH(QString, user);
    QFETCH(int, step);
    const QString etc = configFolders()->filePath(QStringLiteral("etc/karubo-tumal/karubo-tumal.conf"));
    const QString home = configFolders()->filePath(QStringLiteral("home/karubo-tumal/karubo-tumal.conf"));
    for (const auto& [file, value] : {std::pair{etc, computer}, std::pair{home, user}}) {
        QSettings s(file, QSettings::IniFormat);
        if (value.isEmpty())
            s.remove(WindowScale::settingKey);
        else
            s.setValue(WindowScale::settingKey, value);
    }
    QCOMPARE(ProgramSettings::open()->fileName(), home);
    QCOMPARE(ProgramSettings::open()->value(WindowScale::settingKey).toString(), user.isEmpty() ? computer : user);
    QCOMPARE(applyWindowScale(), step);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), step / 100.0);
}

// Every picture of the main menu at 175 % is its drawing at that size, from
// the pixels drawn beforehand (no SVG parsed), and the tomcat shows on
// screen exactly as drawn over the window's grey.
void tst_screenscale::mainMenuAt175IsItsDrawings()
{
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.75);
    TestEnv env;
    const int before = picturesDrawnFromSvg();
    tumalStart w(env.shared);
    QCOMPARE(picturesDrawnFromSvg(), before);

    auto drawing = [](const QString& name, const QSize& size) {
        QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(name));
        return PictureDrawing::draw(svg, size * 1.75);
    };
    const QStringList buttons = {"btnRechner", "btnReiheAusw", "btnElefant", "btnMal10", "btnMemory", "btnTest",
                                 "btnAffen", "btnDivi", "btnDiv10", "btnTeilerwald", "btnDivi200"};
    for (const QString& name : buttons) {
        auto* b = control<QToolButton>(&w, name);
        const QImage shown = b->icon().pixmap(b->iconSize(), 1.75).toImage();
        const QString picture = QStringLiteral("btn_") + name.mid(3).toLower().remove(QStringLiteral("ausw"));
        QVERIFY2(shown == drawing(picture, b->iconSize()).convertToFormat(shown.format()), qPrintable(name));
    }

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* kater = control<QLabel>(&w, QStringLiteral("Anzeige1"));
    const QImage onScreen = kater->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.size(), kater->size() * 1.75);
    QImage expected(onScreen.size(), QImage::Format_RGB32);
    expected.fill(Colour::windowGrey);
    QPainter(&expected).drawImage(0, 0, drawing(QStringLiteral("kater"), kater->size()));
    expected.setDevicePixelRatio(1.75);
    QCOMPARE(onScreen, expected);
}

// The cap of a step set by a person is measured by the largest window.
void tst_screenscale::noWindowLargerThanTheLargest()
{
    TestEnv env;
    registerWindows(env.nav());
    QSize largest;
    for (const QString& name : env.nav().names()) {
        std::unique_ptr<QWidget> w(env.nav().create(name));
        QVERIFY(w);
        largest = largest.expandedTo(w->size());
    }
    QCOMPARE(largest, WindowScale::largestWindowSize);
}

QTEST_MAIN(tst_screenscale)
#include "tst_screenscale.moc"
