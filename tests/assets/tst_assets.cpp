// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The generated sound effects and music in the data folder, and the MIDI
// player behind the worksheet window's music.

#include "MidiPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <optional>

namespace {

QString dataFile(const QString& name)
{
    return QDir(QStringLiteral(TUMAL_DATA_DIR)).filePath(name);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint32 le32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    QByteArray data;
};

std::optional<Wave> parseWave(const QByteArray& b)
{
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wave w;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = le32(b, at + 4);
        if (at + 8 + size > b.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            w.format = le16(b, at + 8);
            w.channels = le16(b, at + 10);
            w.rate = int(le32(b, at + 12));
            w.bits = le16(b, at + 22);
            haveFormat = true;
        } else if (id == "data") {
            w.data = b.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || w.data.isEmpty())
        return std::nullopt;
    return w;
}

// A Standard MIDI File read far enough to know its length and contents.
struct Midi {
    int format = -1;
    int tracks = 0;
    double seconds = 0.0;
    int notes = 0;
    int unclosedNotes = 0;
    QList<int> programs;
};

quint32 readVarLength(const QByteArray& b, qsizetype& at)
{
    quint32 v = 0;
    for (int i = 0; i < 4 && at < b.size(); ++i) {
        const auto c = quint8(b[at++]);
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80))
            break;
    }
    return v;
}

std::optional<Midi> parseMidi(const QByteArray& b)
{
    if (b.size() < 14 || !b.startsWith("MThd") || qFromBigEndian<quint32>(b.constData() + 4) != 6)
        return std::nullopt;
    Midi m;
    m.format = qFromBigEndian<quint16>(b.constData() + 8);
    const int declaredTracks = qFromBigEndian<quint16>(b.constData() + 10);
    const int division = qFromBigEndian<quint16>(b.constData() + 12);
    if (division <= 0 || (division & 0x8000))
        return std::nullopt;

    QList<QPair<quint64, quint32>> tempos;   // tick, microseconds a quarter
    quint64 lastTick = 0;
    qsizetype at = 14;
    while (at + 8 <= b.size()) {
        if (b.mid(at, 4) != "MTrk")
            return std::nullopt;
        const qsizetype end = at + 8 + qFromBigEndian<quint32>(b.constData() + at + 4);
        if (end > b.size())
            return std::nullopt;
        at += 8;
        quint64 tick = 0;
        quint8 status = 0;
        int open[16][128] = {};
        bool ended = false;
        while (at < end && !ended) {
            tick += readVarLength(b, at);
            if (at >= end)
                return std::nullopt;
            if (quint8(b[at]) & 0x80)
                status = quint8(b[at++]);
            if (status == 0xFF) {
                const int type = quint8(b[at++]);
                const qsizetype len = readVarLength(b, at);
                if (type == 0x51 && len == 3)
                    tempos.append({tick, (quint32(quint8(b[at])) << 16) | (quint32(quint8(b[at + 1])) << 8)
                                             | quint8(b[at + 2])});
                ended = type == 0x2F;
                at += len;
            } else if (status == 0xF0 || status == 0xF7) {
                at += readVarLength(b, at);
            } else {
                const int kind = status & 0xF0, channel = status & 0x0F;
                const int d1 = quint8(b[at++]) & 0x7F;
                const int d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : quint8(b[at++]);
                if (kind == 0x90 && d2 > 0) {
                    ++m.notes;
                    ++open[channel][d1];
                } else if (kind == 0x80 || kind == 0x90) {
                    if (open[channel][d1] > 0)
                        --open[channel][d1];
                } else if (kind == 0xC0) {
                    m.programs.append(d1);
                }
            }
        }
        if (!ended || at != end)
            return std::nullopt;
        for (auto& channel : open)
            for (int n : channel)
                m.unclosedNotes += n;
        lastTick = std::max(lastTick, tick);
        ++m.tracks;
    }
    if (m.tracks != declaredTracks)
        return std::nullopt;

    std::sort(tempos.begin(), tempos.end());
    quint64 tick = 0;
    quint32 tempo = 500000;
    for (const auto& [at, value] : tempos) {
        m.seconds += double(at - tick) * tempo / division / 1e6;
        tick = at;
        tempo = value;
    }
    m.seconds += double(lastTick - tick) * tempo / division / 1e6;
    return m;
}

// A valid file with one empty track: "MThd", length 6, format 0, one track,
// 96 ticks a quarter; "MTrk", length 4, at once the end of the track.
const QByteArray emptySong = QByteArray::fromHex("4d546864000000060000000100604d54726b0000000400ff2f00");

QString writeSong(const QTemporaryDir& dir, const QByteArray& song)
{
    const QString path = dir.filePath(QStringLiteral("lied.mid"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(song) != song.size())
        return QString();
    return path;
}

} // namespace

class tst_assets : public QObject {
    Q_OBJECT

private slots:
    void soundEffect_data();
    void soundEffect();
    void music();
    void player_refusesWhatItCannotPlay_data();
    void player_refusesWhatItCannotPlay();
    void player_withAudioServer();
    void player_refusesDamagedMusic_data();
    void player_refusesDamagedMusic();
    void player_keepsTheSongItChecked();
    void player_startsTheMusicAgainAtItsEnd();
};

void tst_assets::soundEffect_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"dingwhop.wav", "drgnet.wav", "dingding.wav", "tada.wav", "nowin.wav",
                             "stab.wav", "gewbig.wav"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Mono 16-bit PCM, short, loud enough but never clipping, and starting and
// ending in silence (no click).
void tst_assets::soundEffect()
{
    QFETCH(QString, name);
    const auto wave = parseWave(readAll(dataFile(name)));
    QVERIFY2(wave, "not a RIFF/WAVE file");
    QCOMPARE(wave->format, 1);
    QCOMPARE(wave->channels, 1);
    QCOMPARE(wave->bits, 16);
    QVERIFY(wave->rate == 22050 || wave->rate == 44100);

    const qsizetype samples = wave->data.size() / 2;
    const double seconds = double(samples) / wave->rate;
    QVERIFY2(seconds >= 0.25 && seconds <= 2.5, qPrintable(QString::number(seconds)));

    int peak = 0;
    for (qsizetype i = 0; i < samples; ++i)
        peak = std::max(peak, std::abs(int(qint16(le16(wave->data, 2 * i)))));
    const double peakDb = 20.0 * std::log10(peak / 32768.0);
    QVERIFY2(peakDb > -9.0 && peakDb < -1.0, qPrintable(QString::number(peakDb)));
    QVERIFY(std::abs(qint16(le16(wave->data, 0))) < 330);
    QVERIFY(std::abs(qint16(le16(wave->data, 2 * (samples - 1)))) < 330);
}

// A piano piece of more than a minute whose notes all end.
void tst_assets::music()
{
    const auto midi = parseMidi(readAll(dataFile(QStringLiteral("enterrag.mid"))));
    QVERIFY2(midi, "not a well-formed Standard MIDI File");
    QCOMPARE(midi->format, 1);
    QVERIFY(midi->tracks >= 2);
    QVERIFY2(midi->seconds >= 60.0 && midi->seconds <= 150.0, qPrintable(QString::number(midi->seconds)));
    QVERIFY(midi->notes > 500);
    QCOMPARE(midi->unclosedNotes, 0);
    QVERIFY(!midi->programs.isEmpty());
    for (int program : midi->programs)
        QVERIFY(program == 0 || program == 1);
}

void tst_assets::player_refusesWhatItCannotPlay_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("pulseServer");
    QTest::newRow("no audio server") << dataFile(QStringLiteral("enterrag.mid"))
                                     << QByteArray("unix:/nonexistent/pulse");
    QTest::newRow("missing file") << dataFile(QStringLiteral("nosuch.mid")) << QByteArray();
    QTest::newRow("not a MIDI file") << dataFile(QStringLiteral("tada.wav")) << QByteArray();
}

void tst_assets::player_refusesWhatItCannotPlay()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, pulseServer);
    const QByteArray saved = qgetenv("PULSE_SERVER");
    if (!pulseServer.isEmpty())
        qputenv("PULSE_SERVER", pulseServer);

    MidiPlayer player;
    player.stop();   // nothing plays yet
    QVERIFY(!player.play(file));
    QVERIFY(!player.isPlaying());
    player.stop();

    if (saved.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", saved);
}

// Only where an audio server answers; plays, then stops at once.
void tst_assets::player_withAudioServer()
{
    QVERIFY(QFile::exists(MidiPlayer::soundFontPath()));
    MidiPlayer player;
    if (!player.play(dataFile(QStringLiteral("enterrag.mid"))))
        QSKIP("no audio server");
    QVERIFY(player.isPlaying());
    QVERIFY(player.play(dataFile(QStringLiteral("enterrag.mid"))));   // starts again
    QVERIFY(player.isPlaying());
    player.stop();
    QVERIFY(!player.isPlaying());
}

// The music goes on until it is stopped: computed without an audio output
// (as fast as the machine goes), taken to its last second, it starts again.
void tst_assets::player_startsTheMusicAgainAtItsEnd()
{
    MidiPlayer player;
    QVERIFY(player.playSilently(dataFile(QStringLiteral("enterrag.mid"))));
    QVERIFY(player.render(44100) > 0.01f);   // sound from the start
    const int total = player.totalTicks();
    QVERIFY(total > 1000);
    player.seek(total - total / 100);   // the last percent: about a second
    player.render(4410);
    QVERIFY(player.currentTick() > total - total / 50);

    int lowest = total;
    float loudestAfterEnd = 0.0f;
    for (int block = 0; block < 40; ++block) {   // 4 s of music
        const float loudest = player.render(4410);
        if (player.currentTick() < lowest) {
            lowest = player.currentTick();
            loudestAfterEnd = 0.0f;
        }
        loudestAfterEnd = qMax(loudestAfterEnd, loudest);
    }
    QVERIFY2(lowest < total / 10, qPrintable(QStringLiteral("tick %1 of %2").arg(lowest).arg(total)));
    QVERIFY(player.isPlaying());
    QVERIFY(loudestAfterEnd > 0.01f);   // and is heard again
    player.stop();
    QVERIFY(!player.isPlaying());
}

// Damaged or empty music is refused: the program stays silent. A looping
// player restarts a song that has no length, or that it cannot load, at once
// and for ever, inside one call of its timer, so that stopping it never
// returned.
void tst_assets::player_refusesDamagedMusic_data()
{
    QTest::addColumn<QByteArray>("song");
    const QByteArray good = readAll(dataFile(QStringLiteral("enterrag.mid")));
    QVERIFY(good.size() > 6000);
    QTest::newRow("one empty track (22 bytes)") << emptySong;
    QTest::newRow("only the header") << good.left(14);
    for (int length : {100, 1000, 6000, int(good.size()) - 1})
        QTest::addRow("cut after %d bytes", length) << good.left(length);
    QByteArray garbage = good.left(14);
    for (int i = 0; i < 500; ++i)
        garbage += char((i * 37 + 11) % 256);
    QTest::newRow("garbage after the header") << garbage;
    QByteArray tooLong = good;
    tooLong.replace(18, 4, QByteArray::fromHex("7fffffff"));   // the first track's length
    QTest::newRow("a track longer than the file") << tooLong;
}

void tst_assets::player_refusesDamagedMusic()
{
    QFETCH(QByteArray, song);
    QTemporaryDir dir;
    const QString path = writeSong(dir, song);
    QVERIFY(!path.isEmpty());
    MidiPlayer player;
    QVERIFY(!player.playSilently(path));
    QVERIFY(!player.isPlaying());
    QVERIFY(!player.play(path));   // with an audio server or without
    QVERIFY(!player.isPlaying());
    player.stop();
    // and the player goes on playing what it can
    QVERIFY(player.playSilently(dataFile(QStringLiteral("enterrag.mid"))));
    QVERIFY(player.render(4410) > 0.0f);
    player.stop();
}

// At its end the music starts again from the song that was checked, even
// when the file has been damaged meanwhile.
void tst_assets::player_keepsTheSongItChecked()
{
    QTemporaryDir dir;
    const QString path = writeSong(dir, readAll(dataFile(QStringLiteral("enterrag.mid"))));
    QVERIFY(!path.isEmpty());
    MidiPlayer player;
    QVERIFY(player.playSilently(path));
    player.render(4410);
    QVERIFY(!writeSong(dir, emptySong).isEmpty());
    const int total = player.totalTicks();
    player.seek(total - total / 100);
    for (int block = 0; block < 40; ++block)   // over the end and on
        player.render(4410);
    QVERIFY(player.isPlaying());
    QVERIFY(player.currentTick() < total / 10);
    QVERIFY(player.render(44100) > 0.01f);
    player.stop();
    QVERIFY(!player.isPlaying());
}

QTEST_GUILESS_MAIN(tst_assets)
#include "tst_assets.moc"
