// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The window scale step: which step a screen, the setting, the command-line
// option and the user's QT_SCALE_FACTOR give.
#include "TestSupport.h"
#include "WindowScale.h"
#include "tumalStart.h"

// Checks how the window scale step is chosen, mostly through tables of input and expected result.
// An option or setting is text that parse() turns into a step, and optionValue() takes the
// option's text from the command line. chooseStep() then weighs them: the user's own scale factor
// comes first, then a valid option, then a valid setting, and otherwise the screen decides. The
// last test ties the constant behind the automatic choice to the real main menu.
class tst_windowscale : public QObject {
    Q_OBJECT
private slots:
    void chooseStep_data();
    void chooseStep();
    void parse_data();
    void parse();
    void optionValue_data();
    void optionValue();
    void measuredByTheMainMenu();
};

void tst_windowscale::chooseStep_data()
{
    QTest::addColumn<QSize>("screen");   // device pixels
    QTest::addColumn<double>("ratio");   // the screen's own device pixel ratio
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("userScaleFactor");
    QTest::addColumn<int>("step");
    const QString none;
    // Three quarters of 1080 is 810. The main menu is 801.5 high at 175 % and 916 at 200 %, so 175
    // is the largest step that fits.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0 << none << none << false << 175;
    QTest::newRow("1366x768") << QSize(1366, 768) << 1.0 << none << none << false << 125;
    QTest::newRow("1280x1024") << QSize(1280, 1024) << 1.0 << none << none << false << 150;
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.0 << none << none << false << 100;
    // Three quarters of 600 is 450, less than the menu's 458 at 100 %. The step still does not go
    // below 100.
    QTest::newRow("800x600, smaller than the menu allows") << QSize(800, 600) << 1.0 << none << none << false << 100;
    QTest::newRow("2560x1440") << QSize(2560, 1440) << 1.0 << none << none << false << 200;
    QTest::newRow("3840x2160, no more than 200") << QSize(3840, 2160) << 1.0 << none << none << false << 200;
    // the main menu at 175 % is 1106x801.5: three quarters of 1080 is 810
    QTest::newRow("just high enough for 175") << QSize(1920, 1069) << 1.0 << none << none << false << 175;
    // Three quarters of 1068 is 801, just under 801.5; with 1069 it is 801.75, just above.
    QTest::newRow("just too low for 175") << QSize(1920, 1068) << 1.0 << none << none << false << 150;
    // The pixels are divided by the ratio before measuring, here 3840 / 2 = 1920 and 2160 / 2 =
    // 1080.
    QTest::newRow("3840x2160 at ratio 2 counts as 1920x1080") << QSize(3840, 2160) << 2.0 << none << none << false << 175;
    QTest::newRow("2732x1536 at ratio 2 counts as 1366x768") << QSize(2732, 1536) << 2.0 << none << none << false << 125;
    QTest::newRow("2880x1620 at ratio 1.5 counts as 1920x1080") << QSize(2880, 1620) << 1.5 << none << none << false << 175;
    QTest::newRow("setting") << QSize(1920, 1080) << 1.0 << "125" << none << false << 125;
    // Automatic would give 175, since three quarters of 1200 is 900 and the menu needs 916. A
    // chosen step only has to let the info screen fit the whole screen, and 1088 is within 1200.
    QTest::newRow("setting above the automatic step") << QSize(1920, 1200) << 1.0 << "200 %" << none << false << 200;
    // the info screen at 200 % is 1720x1088
    QTest::newRow("setting no larger than fits: 1920x1080") << QSize(1920, 1080) << 1.0 << "200" << none << false << 175;
    QTest::newRow("setting no larger than fits: 1024x768") << QSize(1024, 768) << 1.0 << "150" << none << false << 100;
    // The info screen would be 816 high at 150 %, too much for 768. At 125 % it is 1075x680 and
    // fits, so 200 comes down to 125.
    QTest::newRow("option no larger than fits") << QSize(1366, 768) << 1.0 << none << "200" << false << 125;
    QTest::newRow("setting automatisch") << QSize(1366, 768) << 1.0 << "Automatisch" << none << false << 125;
    QTest::newRow("setting that is no step") << QSize(1366, 768) << 1.0 << "130" << none << false << 125;
    QTest::newRow("option") << QSize(1920, 1080) << 1.0 << none << "100" << false << 100;
    QTest::newRow("option over setting") << QSize(1920, 1080) << 1.0 << "100" << "150" << false << 150;
    // "automatisch" is a valid option and not an absent one: it sets the 200 aside and lets the
    // screen decide.
    QTest::newRow("option automatisch over setting") << QSize(1366, 768) << 1.0 << "200" << "automatisch" << false << 125;
    QTest::newRow("option that is no step leaves the setting") << QSize(1920, 1080) << 1.0 << "150" << "groß" << false << 150;
    // Qt applies QT_SCALE_FACTOR by itself, so the step stays at 100 even against an option and a
    // setting.
    QTest::newRow("QT_SCALE_FACTOR over everything") << QSize(1920, 1080) << 1.0 << "150" << "200" << true << 100;
    QTest::newRow("QT_SCALE_FACTOR over automatic") << QSize(1920, 1080) << 1.0 << none << none << true << 100;
}

void tst_windowscale::chooseStep()
{
    QFETCH(QSize, screen);
    QFETCH(double, ratio);
    QFETCH(QString, setting);
    QFETCH(QString, option);
    QFETCH(bool, userScaleFactor);
    QFETCH(int, step);
    // ignoreMessage() has to come before the call. It also fails the test if the warning does not
    // arrive, so these two rows require the warning as well as the step.
    if (QTest::currentDataTag() == QLatin1String("setting that is no step")
        || QTest::currentDataTag() == QLatin1String("option that is no step leaves the setting"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a window size")));
    QCOMPARE(WindowScale::chooseStep({screen, ratio, setting, option, userScaleFactor}), step);
}

void tst_windowscale::parse_data()
{
    QTest::addColumn<QString>("text");
    // 0 already stands for automatic, so a missing value needs a number of its own, which
    // value_or(-1) supplies in parse().
    QTest::addColumn<int>("value");   // -1: no value
    QTest::newRow("automatisch") << "automatisch" << 0;
    QTest::newRow("Automatisch") << " Automatisch " << 0;
    QTest::newRow("100") << "100" << 100;
    QTest::newRow("175%") << "175%" << 175;
    QTest::newRow("150 %") << "150 %" << 150;
    // A number between two steps is rejected, not rounded to the nearest one.
    QTest::newRow("between steps") << "160" << -1;
    QTest::newRow("a factor") << "1.5" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("word") << "groß" << -1;
}

void tst_windowscale::parse()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(WindowScale::parse(text).value_or(-1), value);
}

void tst_windowscale::optionValue_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("value");
    QTest::newRow("none") << QStringList{"karubo-tumal"} << "";
    QTest::newRow("with =") << QStringList{"karubo-tumal", "--fenstergroesse=150"} << "150";
    QTest::newRow("apart") << QStringList{"karubo-tumal", "-style", "fusion", "--fenstergroesse", "automatisch"}
                           << "automatisch";
    // An option without a value gives the same empty text as no option at all.
    QTest::newRow("last word, no value") << QStringList{"karubo-tumal", "--fenstergroesse"} << "";
    // The first argument is the program's name and is skipped even if it looks like the option.
    QTest::newRow("program name is no option") << QStringList{"--fenstergroesse=200"} << "";
}

void tst_windowscale::optionValue()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, value);
    QCOMPARE(WindowScale::optionValue(arguments), value);
}

// The steps are measured by the main menu's own size.
void tst_windowscale::measuredByTheMainMenu()
{
    TestEnv env;
    tumalStart w(env.shared);
    // If the main menu's size changes, mainMenuSize has to change with it, or the automatic step
    // would be worked out from the wrong size.
    QCOMPARE(w.size(), WindowScale::mainMenuSize);
}

QTEST_MAIN(tst_windowscale)
#include "tst_windowscale.moc"
