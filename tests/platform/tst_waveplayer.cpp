// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The wave-effect player through a real PulseAudio server, recorded from the
// null sink's monitor: every effect must be found in the recording, also
// after thousands of plays, and the player must live through the server
// going away and coming back without ever holding up its caller.
//
// The recording tests use the server test.sh starts (PULSE_SERVER with a
// null sink "tumal", TUMAL_TEST_AUDIO set); the tests of a server going away
// start one of their own.
#include "OnsetFinder.h"
#include "PulseWavePlayer.h"
#include "SinkRecorder.h"
#include "WaveData.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <random>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QStringList kEffects = {
    QStringLiteral("dingwhop.wav"), QStringLiteral("drgnet.wav"), QStringLiteral("dingding.wav"),
    QStringLiteral("tada.wav"), QStringLiteral("nowin.wav"), QStringLiteral("stab.wav"),
    QStringLiteral("gewbig.wav")};

constexpr double kHeard = 0.8;        // see OnsetFinder
constexpr int kMaxLatencyMs = 500;

QString dataFile(const QString& name)
{
    return QDir(QStringLiteral(TUMAL_DATA_DIR)).filePath(name);
}

// Sets an environment variable for a scope (libpulse reads PULSE_SERVER
// whenever it connects).
class EnvOverride {
public:
    EnvOverride(const char* name, const QByteArray& value) : m_name(name), m_saved(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvOverride()
    {
        if (m_saved.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_saved);
    }

private:
    const char* m_name;
    QByteArray m_saved;
};

// A PulseAudio server of the test's own with a null sink "tumal", on a
// socket of its own, that can be stopped and started again.
class PrivateAudioServer {
public:
    QString address() const { return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native")); }

    bool start()
    {
        const QString conf = m_dir.filePath(QStringLiteral("server.pa"));
        QFile f(conf);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("load-module module-native-protocol-unix auth-anonymous=1 socket="
                + QFile::encodeName(m_dir.filePath(QStringLiteral("native"))) + "\n"
                "load-module module-null-sink sink_name=tumal\n"
                "set-default-sink tumal\n");
        f.close();
        QDir(m_dir.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_server.setProcessEnvironment(env);
        m_server.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("-F"), conf, QStringLiteral("--daemonize=no"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no")});
        if (!m_server.waitForStarted(3000))
            return false;
        for (int i = 0; i < 100; ++i) {
            if (answers())
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    void stop()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(3000))
            m_server.kill();
        m_server.waitForFinished(1000);
    }

    ~PrivateAudioServer() { stop(); }

    bool answers() const { return pactl({QStringLiteral("info")}).second; }

    // The streams playing into the server now.
    int playingStreams() const
    {
        const auto [out, ok] = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
        return ok ? int(out.count('\n')) : -1;
    }

    static std::pair<QByteArray, bool> pactl(const QStringList& args, const QString& server)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!server.isEmpty())
            env.insert(QStringLiteral("PULSE_SERVER"), server);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("pactl"), args);
        if (!p.waitForFinished(5000))
            return {{}, false};
        return {p.readAllStandardOutput(), p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0};
    }

private:
    std::pair<QByteArray, bool> pactl(const QStringList& args) const { return pactl(args, address()); }

    QTemporaryDir m_dir;
    QProcess m_server;
};

// A socket that takes connections into its backlog and never speaks: a
// server that hangs.
class MuteSocket {
public:
    bool listen(const QString& path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (m_fd < 0 || name.size() >= qsizetype(sizeof addr.sun_path))
            return false;
        std::copy(name.begin(), name.end(), addr.sun_path);
        return ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(m_fd, 16) == 0;
    }
    ~MuteSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    int m_fd = -1;
};

struct Effect {
    int file;
    int gapMs;   // until the next one
};

// 50 effects: every file in turns of a shuffled order (never one file twice
// in a row), 0.3 to 2 s apart, mostly shorter than the effect, so that most
// are cut off by the next one.
std::vector<Effect> effectPlan(unsigned seed)
{
    static constexpr int kGaps[] = {300, 300, 300, 350, 350, 400, 400, 500, 700, 2000};
    std::mt19937 random(seed);
    std::vector<Effect> plan;
    std::vector<int> turn;
    while (plan.size() < 50) {
        if (turn.empty()) {
            turn = {0, 1, 2, 3, 4, 5, 6};
            do
                std::shuffle(turn.begin(), turn.end(), random);
            while (!plan.empty() && turn.back() == plan.back().file);
        }
        plan.push_back({turn.back(), kGaps[random() % std::size(kGaps)]});
        turn.pop_back();
    }
    return plan;
}

class Effects {
public:
    Effects()
    {
        for (const QString& name : kEffects) {
            const auto wave = WaveData::load(dataFile(name));
            m_ok = m_ok && wave && wave->channels == 1 && wave->rate == SinkRecorder::kRate;
            m_finders.emplace_back(wave ? wave->samples : std::vector<int16_t>(), SinkRecorder::kRate);
            m_lengthMs.push_back(wave ? int(wave->samples.size() * 1000 / SinkRecorder::kRate) : 0);
        }
    }
    bool ok() const { return m_ok; }
    const OnsetFinder& finder(int file) const { return m_finders[std::size_t(file)]; }
    int lengthMs(int file) const { return m_lengthMs[std::size_t(file)]; }

private:
    bool m_ok = true;
    std::vector<OnsetFinder> m_finders;
    std::vector<int> m_lengthMs;
};

// Where the effect asked for at `ms` starts in the recording.
OnsetFinder::Onset onsetOf(const SinkRecorder& rec, const OnsetFinder& finder, double ms, int roomMs)
{
    return finder.find(rec.samples(), rec.sampleAt(ms) - SinkRecorder::kRate / 50, kMaxLatencyMs,
                       qint64(roomMs) * SinkRecorder::kRate / 1000);
}

// Plays the plan, recording; returns the effects not found, as text.
QStringList unheardEffects(PulseWavePlayer& player, const std::vector<Effect>& plan, int* cutOff)
{
    Effects effects;
    if (!effects.ok())
        return {QStringLiteral("the wave files are not 44100 Hz mono")};
    SinkRecorder rec;
    if (!rec.start())
        return {QStringLiteral("cannot record the null sink's monitor")};
    rec.record(200);
    std::vector<double> asked;
    for (const Effect& e : plan) {
        asked.push_back(rec.nowMs());
        player.play(dataFile(kEffects[e.file]));
        rec.record(e.gapMs);
    }
    rec.record(2300);   // the last one plays out

    QStringList unheard;
    *cutOff = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Effect& e = plan[i];
        if (e.gapMs < effects.lengthMs(e.file))
            ++*cutOff;
        const auto onset = onsetOf(rec, effects.finder(e.file), asked[i], e.gapMs);
        if (onset.match < kHeard)
            unheard << QStringLiteral("#%1 %2 (match %3)").arg(i).arg(kEffects[e.file]).arg(onset.match, 0, 'f', 2);
    }
    return unheard;
}

bool testAudio()
{
    return !qEnvironmentVariableIsEmpty("TUMAL_TEST_AUDIO");
}

bool havePulseAudio()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty();
}

// Plays one effect and tells whether it was recorded.
bool heardOnce(PulseWavePlayer& player, const QString& server)
{
    Effects effects;
    SinkRecorder rec;
    if (!rec.start(server))
        return false;
    rec.record(100);
    const double at = rec.nowMs();
    player.play(dataFile(QStringLiteral("tada.wav")));
    rec.record(1600);
    return onsetOf(rec, effects.finder(3), at, 2000).match >= kHeard;
}

} // namespace

class tst_waveplayer : public QObject {
    Q_OBJECT
private slots:
    void everyEffectIsHeard();
    void missingFileIsSilenceAndCutsOff();
    void countsTheOutputs();
    void noServer_neitherHangsNorCounts_data();
    void noServer_neitherHangsNorCounts();
    void serverGoesAwayAndComesBack();
};

// 50 effects in a row, then a few thousand quick plays (cut off at once),
// then the same again: each of the 100 is found in the recording.
void tst_waveplayer::everyEffectIsHeard()
{
    if (!testAudio())
        QSKIP("no test audio server (test.sh starts one)");
    PulseWavePlayer player;
    QCOMPARE(player.outputCount(2000), 1);

    int cutOff = 0;
    QStringList unheard = unheardEffects(player, effectPlan(1), &cutOff);
    QVERIFY2(unheard.isEmpty(), qPrintable(QStringLiteral("fresh: not heard ") + unheard.join(QStringLiteral(", "))));
    QVERIFY(cutOff >= 20);

    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 3000; ++i) {
        player.play(dataFile(kEffects[i % kEffects.size()]));
        QTest::qSleep(1);
    }
    qInfo("3000 plays in %lld ms", t.elapsed());
    QTest::qSleep(300);

    unheard = unheardEffects(player, effectPlan(2), &cutOff);
    QVERIFY2(unheard.isEmpty(),
             qPrintable(QStringLiteral("after 3000 plays: not heard ") + unheard.join(QStringLiteral(", "))));
}

// A file that is not there is silence, and it still ends the effect before.
void tst_waveplayer::missingFileIsSilenceAndCutsOff()
{
    if (!testAudio())
        QSKIP("no test audio server (test.sh starts one)");
    PulseWavePlayer player;
    SinkRecorder rec;
    QVERIFY(rec.start());
    player.play(dataFile(QStringLiteral("gewbig.wav")));   // 2 s long
    rec.record(400);
    player.play(dataFile(QStringLiteral("nosuch.wav")));
    rec.record(100);   // what the output still held plays out
    const std::size_t from = rec.samples().size();
    rec.record(600);
    int loudest = 0;
    for (std::size_t i = from; i < rec.samples().size(); ++i)
        loudest = qMax(loudest, qAbs(int(rec.samples()[i])));
    QVERIFY2(rec.samples().size() - from > 20000, "nothing recorded");
    QVERIFY2(loudest < 100, qPrintable(QStringLiteral("still playing: %1").arg(loudest)));
}

// The count behind soundKarteDa, with a server: its one null sink.
void tst_waveplayer::countsTheOutputs()
{
    if (!havePulseAudio())
        QSKIP("PulseAudio is not installed");
    PrivateAudioServer server;
    QVERIFY(server.start());
    EnvOverride env("PULSE_SERVER", server.address().toUtf8());
    PulseWavePlayer player;
    QCOMPARE(player.outputCount(3000), 1);
    QVERIFY(PrivateAudioServer::pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                       QStringLiteral("sink_name=second")},
                                      server.address())
                .second);
    // the player hears of the new output from the server
    QTRY_COMPARE_WITH_TIMEOUT(player.outputCount(0), 2, 3000);
}

void tst_waveplayer::noServer_neitherHangsNorCounts_data()
{
    QTest::addColumn<bool>("serverHangs");
    QTest::newRow("no server at the address") << false;
    QTest::newRow("a server that never answers") << true;
}

// Without a server the count is 0 and playing is silence; neither waits
// for a server that does not answer longer than the count's own limit.
void tst_waveplayer::noServer_neitherHangsNorCounts()
{
    QFETCH(bool, serverHangs);
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("native"));
    MuteSocket mute;
    if (serverHangs)
        QVERIFY(mute.listen(socket));
    EnvOverride env("PULSE_SERVER", (QStringLiteral("unix:") + socket).toUtf8());

    PulseWavePlayer player;
    QElapsedTimer t;
    t.start();
    QCOMPARE(player.outputCount(300), 0);
    QVERIFY2(t.elapsed() < 1500, qPrintable(QStringLiteral("%1 ms").arg(t.elapsed())));
    t.restart();
    for (int i = 0; i < 20; ++i)
        player.play(dataFile(kEffects[i % kEffects.size()]));
    player.stop();
    QVERIFY2(t.elapsed() < 500, qPrintable(QStringLiteral("%1 ms").arg(t.elapsed())));
}

// The server ends while the program runs (and a stream plays) and starts
// again: no crash, no wait, silence meanwhile, sound again afterwards.
void tst_waveplayer::serverGoesAwayAndComesBack()
{
    if (!havePulseAudio())
        QSKIP("PulseAudio is not installed");
    PrivateAudioServer server;
    QVERIFY(server.start());
    EnvOverride env("PULSE_SERVER", server.address().toUtf8());
    PulseWavePlayer player;
    QCOMPARE(player.outputCount(3000), 1);
    QVERIFY(heardOnce(player, server.address()));

    player.play(dataFile(QStringLiteral("gewbig.wav")));
    QTest::qWait(300);
    server.stop();
    QElapsedTimer t;
    t.start();
    player.play(dataFile(QStringLiteral("tada.wav")));
    player.outputCount(300);
    QVERIFY2(t.elapsed() < 1500, qPrintable(QStringLiteral("%1 ms").arg(t.elapsed())));
    // The player's own thread learns of the loss a moment later (on a busy
    // machine later than one count's wait): then there are no outputs.
    QTRY_COMPARE_WITH_TIMEOUT(player.outputCount(300), 0, 5000);

    QVERIFY(server.start());
    QCOMPARE(player.outputCount(3000), 1);
    QVERIFY(heardOnce(player, server.address()));
    // and each effect lets its stream go once played out
    QTRY_COMPARE_WITH_TIMEOUT(server.playingStreams(), 0, 3000);
}

QTEST_GUILESS_MAIN(tst_waveplayer)
#include "tst_waveplayer.moc"
