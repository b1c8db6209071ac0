// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Sound through a real audio server: test.sh starts PulseAudio with a null
// sink "tumal" and sets TUMAL_TEST_AUDIO; the test records the sink's monitor
// while the real platform plays, and checks that something was heard.
#include "Navigator.h"
#include "QtPlatform.h"
#include "Shared.h"
#include "tumalStart.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstdlib>

namespace {
// Records raw 16-bit samples from the null sink's monitor until the loudest
// sample exceeds the threshold or the time is up; returns the loudest one.
int loudestWhilePlaying(const std::function<void()>& play, int msLimit)
{
    QProcess rec;
    rec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("tumal.monitor"),
                                         QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                         QStringLiteral("--rate=22050"), QStringLiteral("--latency-msec=20")});
    if (!rec.waitForStarted(3000))
        return -1;
    QTest::qWait(300);   // the recorder is connected before the sound starts
    play();
    int loudest = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < msLimit && loudest < 3000) {
        QTest::qWait(50);
        const QByteArray data = rec.readAllStandardOutput();
        for (qsizetype i = 0; i + 1 < data.size(); i += 2)
            loudest = qMax(loudest, qAbs(int(qFromLittleEndian<qint16>(data.constData() + i))));
    }
    rec.kill();
    rec.waitForFinished(1000);
    return loudest;
}
} // namespace

class tst_realsound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // the sound module of this build tree
        qputenv("TUMAL_SOUND_MODULE", TUMAL_BINARY_DIR "/tumal_sound.so");
    }
    void init()
    {
        if (qEnvironmentVariableIsEmpty("TUMAL_TEST_AUDIO") && !QByteArray(QTest::currentDataTag()).startsWith("no"))
            QSKIP("no test audio server (test.sh starts one)");
    }
    void soundKarteDa_data();
    void soundKarteDa();
    void countsTheOutput();
    void waveEffectIsHeard();
    void musicIsHeardAndStops();
    void damagedMusicStaysSilentAndStops_data();
    void damagedMusicStaysSilentAndStops();
};

void tst_realsound::soundKarteDa_data()
{
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<int>("soundKarteDa");
    QTest::newRow("the test server") << qgetenv("PULSE_SERVER") << -1;
    QTest::newRow("no server") << QByteArray("unix:/nonexistent/pulse/native") << 0;
}

// The main menu counts the audio outputs before it hands over to a game.
void tst_realsound::soundKarteDa()
{
    QFETCH(QByteArray, server);
    QFETCH(int, soundKarteDa);
    const QByteArray saved = qgetenv("PULSE_SERVER");
    const auto restore = qScopeGuard([&] {
        if (saved.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", saved);
    });
    if (server.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", server);
    {
        QtPlatform platform;
        QTemporaryDir user;
        Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), user.path());
        const QString here = QDir::currentPath();
        shared.navigator().registerWindow(QStringLiteral("elefanten"),
                                          [](Shared&) { return new QWidget; });
        auto* menu = new tumalStart(shared);
        QTest::mouseClick(menu->findChild<QAbstractButton*>(QStringLiteral("btnElefant")), Qt::LeftButton);
        QCOMPARE(shared.soundKarteDa, qint16(soundKarteDa));
        delete menu;
        QDir::setCurrent(here);
    }
}

void tst_realsound::countsTheOutput()
{
    QtPlatform platform;
    QVERIFY(platform.audioOutputCount() >= 1);
}

void tst_realsound::waveEffectIsHeard()
{
    QtPlatform platform;
    const QString wave = QDir(QStringLiteral(TUMAL_DATA_DIR)).filePath(QStringLiteral("tada.wav"));
    QVERIFY(QFile::exists(wave));
    const int loudest = loudestWhilePlaying([&] { platform.playWave(wave); }, 4000);
    QVERIFY2(loudest >= 3000, qPrintable(QStringLiteral("loudest sample %1").arg(loudest)));
}

void tst_realsound::musicIsHeardAndStops()
{
    qputenv("TUMAL_MUSIC_MODULE", TUMAL_BINARY_DIR "/tumal_midi.so");
    QtPlatform platform;
    platform.setMusicFolder(QStringLiteral(TUMAL_DATA_DIR));
    const int loudest = loudestWhilePlaying([&] { platform.midiCommand(QStringLiteral("Play ENTERRAG.MID")); }, 6000);
    QVERIFY2(loudest >= 3000, qPrintable(QStringLiteral("loudest sample %1").arg(loudest)));
    platform.midiCommand(QStringLiteral("stop enterrag.mid"));
    QTest::qWait(300);   // what was still in the server's buffers has drained
    const int afterStop = loudestWhilePlaying([] {}, 500);
    QVERIFY2(afterStop < 200, qPrintable(QStringLiteral("still playing: %1").arg(afterStop)));
}

void tst_realsound::damagedMusicStaysSilentAndStops_data()
{
    QTest::addColumn<QByteArray>("song");
    QFile good(QDir(QStringLiteral(TUMAL_DATA_DIR)).filePath(QStringLiteral("enterrag.mid")));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray music = good.readAll();
    // one empty track: the header, then "MTrk" with only its end
    QTest::newRow("one empty track (22 bytes)")
        << QByteArray::fromHex("4d546864000000060000000100604d54726b0000000400ff2f00");
    QTest::newRow("cut in its third track") << music.left(music.size() / 2);
    QTest::newRow("garbage after the header") << music.left(14) + QByteArray(300, char(0xA5));
}

// A music file that cannot be played leaves the program silent, and the
// music's stop returns (it used to wait for ever for a player that spun).
void tst_realsound::damagedMusicStaysSilentAndStops()
{
    QFETCH(QByteArray, song);
    qputenv("TUMAL_MUSIC_MODULE", TUMAL_BINARY_DIR "/tumal_midi.so");
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("enterrag.mid")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(song) == song.size());
    file.close();
    QtPlatform platform;
    platform.setMusicFolder(folder.path());
    const int loudest = loudestWhilePlaying([&] { platform.midiCommand(QStringLiteral("Play ENTERRAG.MID")); }, 500);
    QVERIFY2(loudest < 200, qPrintable(QStringLiteral("loudest sample %1").arg(loudest)));
    platform.midiCommand(QStringLiteral("stop enterrag.mid"));
}

QTEST_MAIN(tst_realsound)
#include "tst_realsound.moc"
