// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The music player against damaged songs: enterrag.mid and 240 damaged
// copies of it (80 cut short, 80 with bytes changed, 80 with garbage after
// the header, always the same ones), each played through the real audio
// output for a moment and stopped. Prints how many played and how many were
// refused, and the slowest play() and stop(). A song that the player cannot
// let go of hangs the run (its stop never returns).
//
//   build/bench/bench_music [ms each song plays]   (default 150; needs a sound server)
#include "MidiPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

QList<QByteArray> damagedCopies(const QByteArray& song)
{
    std::mt19937 random(7);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    QList<QByteArray> copies;
    for (int i = 0; i < 80; ++i)
        copies << song.left(between(14, int(song.size()) - 1));
    for (int i = 0; i < 80; ++i) {
        QByteArray changed = song;
        for (int k = between(1, 20); k > 0; --k)
            changed[between(0, int(changed.size()) - 1)] = char(between(0, 255));
        copies << changed;
    }
    for (int i = 0; i < 80; ++i) {
        QByteArray garbage = song.left(22);
        for (int k = between(0, 3000); k > 0; --k)
            garbage += char(between(0, 255));
        copies << garbage;
    }
    return copies;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int playMs = argc > 1 ? std::atoi(argv[1]) : 150;
    QFile source(QDir(QStringLiteral(TUMAL_DATA_DIR)).filePath(QStringLiteral("enterrag.mid")));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no enterrag.mid in %s\n", TUMAL_DATA_DIR);
        return 1;
    }
    const QByteArray song = source.readAll();
    QList<QByteArray> songs = damagedCopies(song);
    songs.prepend(song);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lied.mid"));
    MidiPlayer player;
    int played = 0;
    qint64 slowestPlay = 0;
    qint64 slowestStop = 0;
    QElapsedTimer all;
    all.start();
    for (const QByteArray& s : songs) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(s) != s.size())
            return 1;
        f.close();
        QElapsedTimer t;
        t.start();
        const bool plays = player.play(path);
        slowestPlay = qMax(slowestPlay, t.elapsed());
        if (plays) {
            ++played;
            QThread::msleep(ulong(playMs));
        }
        t.restart();
        player.stop();
        slowestStop = qMax(slowestStop, t.elapsed());
    }
    if (played == 0)
        std::printf("nothing played: no sound server? (PULSE_SERVER)\n");
    std::printf("%lld songs (the good one and %lld damaged copies): %d played, %lld refused\n",
                (long long)songs.size(), (long long)songs.size() - 1, played, (long long)songs.size() - played);
    std::printf("slowest play() %lld ms, slowest stop() %lld ms, whole run %.1f s\n", (long long)slowestPlay,
                (long long)slowestStop, double(all.elapsed()) / 1000.0);
    return 0;
}
