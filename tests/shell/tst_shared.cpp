// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TestSupport.h"
#include "TypedNumbers.h"

#include <cmath>
#include "Ui.h"

#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <string>

// Checks what the windows have in common: playing sounds, asking for the player's name, reading
// typed numbers and centring a window. The sound and name tests run Shared on a scripted platform,
// which records the sounds and questions it gets and answers from a queue, so no device or dialog
// is needed. The number tests call parseNumber() and parseInt16() on the same text under two
// locales and put the old locale back.
class tst_shared : public QObject {
    Q_OBJECT
private slots:
    void soundPlaysOnlyWhenOnAndDevicePresent_data();
    void soundPlaysOnlyWhenOnAndDevicePresent();
    void soundFilesMatchWithoutCase();
    void nameQuestion();
    void typedNumbers_data();
    void typedNumbers();
    void centring();
};

void tst_shared::soundPlaysOnlyWhenOnAndDevicePresent_data()
{
    QTest::addColumn<int>("soundAn");
    QTest::addColumn<int>("soundKarteDa");
    QTest::addColumn<bool>("plays");
    QTest::newRow("on with device") << -1 << -1 << true;
    QTest::newRow("off with device") << 0 << -1 << false;
    QTest::newRow("on without device") << -1 << 0 << false;
    QTest::newRow("off without device") << 0 << 0 << false;
}

void tst_shared::soundPlaysOnlyWhenOnAndDevicePresent()
{
    QFETCH(int, soundAn);
    QFETCH(int, soundKarteDa);
    QFETCH(bool, plays);
    TestEnv env;
    env.shared.soundAn = qint16(soundAn);
    env.shared.soundKarteDa = qint16(soundKarteDa);
    env.shared.soundDatei = QStringLiteral("tada.wav");
    env.shared.spieleSound();
    QCOMPARE(env.platform.wavesPlayed.size(), plays ? 1 : 0);
}

void tst_shared::soundFilesMatchWithoutCase()
{
    QTemporaryDir data;
    // The file can stay empty, as just its name matters. Both requests differ from this spelling
    // in case, and the platform must receive the spelling found on disk.
    QFile f(data.filePath(QStringLiteral("Dingwhop.wav")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    ScriptedPlatform platform;
    Shared shared(platform, data.path(), data.path());
    shared.soundAn = -1;
    shared.soundKarteDa = -1;
    shared.spieleSound(QStringLiteral("dingwhop.wav"));
    shared.spieleSound(QStringLiteral("DINGWHOP.WAV"));
    QCOMPARE(platform.wavesPlayed.size(), 2);
    QCOMPARE(platform.wavesPlayed.at(0), data.filePath(QStringLiteral("Dingwhop.wav")));
    QCOMPARE(platform.wavesPlayed.at(1), data.filePath(QStringLiteral("Dingwhop.wav")));
    // a file that does not exist is handed on unchanged: the platform stays silent
    shared.spieleSound(QStringLiteral("gibtsnicht.wav"));
    QCOMPARE(platform.wavesPlayed.at(2), data.filePath(QStringLiteral("gibtsnicht.wav")));
}

// Asks twice: the first answer is stored, and cancelling the second question empties the name
// instead of keeping the earlier one.
void tst_shared::nameQuestion()
{
    TestEnv env;
    env.platform.pushInput(QStringLiteral("Lena"));
    env.shared.frageName(nullptr);
    QCOMPARE(env.shared.spielerName, QStringLiteral("Lena"));
    QCOMPARE(env.platform.inputs.back().title, QStringLiteral("Name eingeben"));
    QCOMPARE(env.platform.inputs.back().prompt, QStringLiteral("Bitte gib deinen Namen ein:"));
    QCOMPARE(env.platform.inputs.back().defaultText, QString());
    env.shared.frageName(nullptr);   // cancelled: the script has no answer left
    QCOMPARE(env.shared.spielerName, QString());
}

void tst_shared::typedNumbers_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::addColumn<bool>("fits");
    // Every row under C and under German, whose decimal separator is a comma:
    // what a child typed must read the same under every system language.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // Starts a row with the locale already filled in, so the callers add the other four
        // columns in order. The locale must be a QByteArray here: a plain C string is stored as a
        // QString and would not match its column.
        const auto row = [locale](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1 [%2]").arg(QLatin1String(name), QLatin1String(locale))))
                   << QByteArray(locale);
        };
        row("plain") << "42" << 42.0 << 42 << true;
        row("leading blanks") << "  7" << 7.0 << 7 << true;
        row("letters after the number") << "7abc" << 7.0 << 7 << true;
        row("letters only") << "abc" << 0.0 << 0 << true;
        row("empty") << "" << 0.0 << 0 << true;
        // A half goes to the even neighbour: 2.5 gives 2, 1.5 gives 2, 3.5 gives 4 and 12.5 gives
        // 12.
        row("half rounds to even, down") << "2.5" << 2.5 << 2 << true;
        row("half rounds to even, up") << "1.5" << 1.5 << 2 << true;
        row("fraction rounds up") << "7.6" << 7.6 << 8 << true;
        row("comma stops the number") << "2,5" << 2.0 << 2 << true;
        row("second dot stops") << "3.5.1" << 3.5 << 4 << true;
        row("negative") << "-3" << -3.0 << -3 << true;
        row("negative fraction") << "-2.5" << -2.5 << -2 << true;
        row("plus sign") << "+12.5" << 12.5 << 12 << true;
        row("sign alone") << "-" << 0.0 << 0 << true;
        row("leading dot") << ".5" << 0.5 << 0 << true;
        row("trailing dot") << "5." << 5.0 << 5 << true;
        row("largest 16-bit") << "32767" << 32767.0 << 32767 << true;
        // The number itself is still read as 32768; parseInt16() alone refuses it, with 0 as
        // result and ok set to false.
        row("just beyond 16 bits") << "32768" << 32768.0 << 0 << false;
        row("forty digits") << QString(40, QLatin1Char('9')) << 1e40 << 0 << false;
        row("too large for a double") << QString(400, QLatin1Char('9')) << HUGE_VAL << 0 << false;
        // This is 10 to the power of -401, below the smallest double. It reads as 0, which counts
        // as a number that fits, unlike the overflow above.
        row("too small for a double") << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1")
                                << 0.0 << 0 << true;
    }
}

void tst_shared::typedNumbers()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, rounded);
    QFETCH(bool, fits);
    // Qt takes the C library's locale from LANG at start; the suite may run
    // under C, so each row sets its own.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, locale.constData()))
        QSKIP(qPrintable(QStringLiteral("the locale %1 is not installed (test.sh generates it)")
                             .arg(QString::fromLatin1(locale))));
    const double read = parseNumber(text);
    bool ok = false;
    const int readRounded = parseInt16(text, &ok);
    // Has to come before the comparisons: a failing one leaves the function, and the following
    // tests would then run under this row's locale.
    std::setlocale(LC_ALL, before.c_str());
    QCOMPARE(read, value);
    QCOMPARE(readRounded, rounded);
    QCOMPARE(ok, fits);
}

void tst_shared::centring()
{
    QWidget w;
    w.resize(200, 100);
    Shared::zentriereFenster(&w);
    const QRect area = w.screen()->availableGeometry();
    // Half the window, 100 by 50, is taken off the middle of the available area. With an area of
    // 1920 x 1080 at 0,0 that gives 860,490; adding x() and y() matters where the area starts
    // elsewhere.
    QCOMPARE(w.pos(), QPoint(area.x() + area.width() / 2 - 100, area.y() + area.height() / 2 - 50));
}

QTEST_MAIN(tst_shared)
#include "tst_shared.moc"
