// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Entering a score into highscore files of many records: the time to find
// the best eight (highscoreNeueListe) and to enter through the file
// (highscoreEintragen), for 8 records, 20,000 records and 1 MB.
//
//   build/bench/bench_highscore [repetitions]   (default 20 per size)
#include "Highscore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Each record is the name padded with blanks to highscoreNamenLaenge, then the score in two bytes,
// appended without separators.
QByteArray manyRecords(qsizetype count)
{
    // The fixed seed gives the same scores on every run, so timings stay comparable.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> score(-100, 1500);
    QByteArray out;
    out.reserve(count * highscoreSatzLaenge);
    for (qsizetype i = 0; i < count; ++i) {
        out += QByteArray("SPIELER").leftJustified(highscoreNamenLaenge, ' ');
        char le[2];
        // The cast loses nothing, since scores stay within -100 to 1500. The low byte comes first
        // on any host: 700 (0x02BC) becomes BC 02.
        qToLittleEndian<qint16>(qint16(score(random)), le);
        out.append(le, 2);
    }
    return out;
}

// Sorts its own copy, leaving the caller's order alone. An even count yields the upper middle
// value: of 20 times, index 10. The list must not be empty.
double medianMs(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is no number becomes 0 and is raised to 1, so medianMs always gets a sample.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ELEFANT.HSC"));
    std::printf("%-16s %12s %14s\n", "records", "list (ms)", "entering (ms)");
    for (const qsizetype count : {qsizetype(8), qsizetype(20000), qsizetype(1024 * 1024 / highscoreSatzLaenge)}) {
        const QByteArray file = manyRecords(count);
        std::vector<double> list, entering;
        for (int r = 0; r < repetitions; ++r) {
            QElapsedTimer t;
            t.start();
            const QByteArray neu = highscoreNeueListe(file, QStringLiteral("Anna"), 700);
            list.push_back(t.nsecsElapsed() / 1e6);
            Q_UNUSED(neu);

            // Written anew each round, so every entry starts from the same bytes.
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size())
                return 1;
            // Closing flushes the buffered bytes before the clock restarts, keeping this write out
            // of the entering time.
            f.close();
            t.restart();
            if (!highscoreEintragen(path, QStringLiteral("Anna"), 700))
                return 1;
            entering.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("%-16lld %12.3f %14.3f\n", static_cast<long long>(count), medianMs(list), medianMs(entering));
    }
    return 0;
}
