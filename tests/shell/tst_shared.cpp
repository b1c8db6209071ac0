#include "TestSupport.h"
#include "TypedNumbers.h"

#include <cmath>
#include "Ui.h"

#include <QFile>
#include <QTemporaryDir>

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
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::addColumn<bool>("fits");
    QTest::newRow("plain") << "42" << 42.0 << 42 << true;
    QTest::newRow("leading blanks") << "  7" << 7.0 << 7 << true;
    QTest::newRow("letters after the number") << "7abc" << 7.0 << 7 << true;
    QTest::newRow("letters only") << "abc" << 0.0 << 0 << true;
    QTest::newRow("empty") << "" << 0.0 << 0 << true;
    QTest::newRow("half rounds to even, down") << "2.5" << 2.5 << 2 << true;
    QTest::newRow("half rounds to even, up") << "1.5" << 1.5 << 2 << true;
    QTest::newRow("comma stops the number") << "2,5" << 2.0 << 2 << true;
    QTest::newRow("second dot stops") << "3.5.1" << 3.5 << 4 << true;
    QTest::newRow("negative") << "-3" << -3.0 << -3 << true;
    QTest::newRow("sign alone") << "-" << 0.0 << 0 << true;
    QTest::newRow("leading dot") << ".5" << 0.5 << 0 << true;
    QTest::newRow("largest 16-bit") << "32767" << 32767.0 << 32767 << true;
    QTest::newRow("just beyond 16 bits") << "32768" << 32768.0 << 0 << false;
    QTest::newRow("forty digits") << QString(40, QLatin1Char('9')) << 1e40 << 0 << false;
    QTest::newRow("too small for a double") << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1")
                                            << 0.0 << 0 << true;
    QTest::newRow("too large for a double") << QString(400, QLatin1Char('9')) << HUGE_VAL << 0 << false;
}

void tst_shared::typedNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, rounded);
    QFETCH(bool, fits);
    QCOMPARE(leseZahl(text), value);
    bool ok = false;
    QCOMPARE(int(leseGanzzahl16(text, &ok)), rounded);
    QCOMPARE(ok, fits);
}

void tst_shared::centring()
{
    QWidget w;
    w.resize(200, 100);
    Shared::zentriereFenster(&w);
    const QRect area = w.screen()->availableGeometry();
    QCOMPARE(w.pos(), QPoint(area.x() + area.width() / 2 - 100, area.y() + area.height() / 2 - 50));
}

QTEST_MAIN(tst_shared)
#include "tst_shared.moc"
