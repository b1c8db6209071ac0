// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Appends per second to one protocol file under its lock, from 1, 2 and 4
// writer processes at once, in a local folder and on a Samba share reached
// through two mounts (writers alternate between them, as two computers of a
// room would): the cost of the lock on a network.
//
//   build/bench/bench_share [appends-per-writer] [share-folder-A share-folder-B]
//
// The share folders default to TUMAL_TEST_SHARE_A / TUMAL_TEST_SHARE_B (set by
// scripts/test-services.sh); without them only the local folder is measured.

#include "ProtokollSatz.h"
#include "Protokolldatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

int writer(const QString& path, int count)
{
    ProtokollSatz s;
    s.name = QStringLiteral("BENCH");
    s.aufgabendatei = QStringLiteral("mal.afg");
    s.datum = QStringLiteral("20.12.26");
    s.modus = QStringLiteral("TEST");
    for (int i = 0; i < count; ++i) {
        s.richtig = qint16(i);
        QString fehler;
        if (!Protokolldatei::haengeAn(path, s, &fehler)) {
            std::fprintf(stderr, "%s\n", qPrintable(fehler));
            return 1;
        }
    }
    return 0;
}

// One round: n writers, each appending count records; the appends per
// second of all together, or -1 when a record went missing or a writer failed.
double round(const QString& folderA, const QString& folderB, int n, int count)
{
    const QString name = QStringLiteral("bench-%1.pkl").arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
    std::vector<std::unique_ptr<QProcess>> writers;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--writer"), (i % 2 ? folderB : folderA) + QLatin1Char('/') + name, QString::number(count)});
        writers.push_back(std::move(p));
    }
    bool ok = true;
    for (auto& p : writers)
        ok = (p->state() == QProcess::NotRunning || p->waitForFinished(300000)) && p->exitCode() == 0 && ok;
    const double seconds = t.nsecsElapsed() / 1e9;
    const QString path = folderA + QLatin1Char('/') + name;
    ok = ok && QFile(path).size() == qint64(n) * count * ProtokollSatz::laenge;
    QFile::remove(path);
    return ok ? n * count / seconds : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--writer") == 0)
        return writer(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args[1].toInt() : 50;
    QString shareA = args.size() > 3 ? args[2] : qEnvironmentVariable("TUMAL_TEST_SHARE_A");
    QString shareB = args.size() > 3 ? args[3] : qEnvironmentVariable("TUMAL_TEST_SHARE_B");
    QTemporaryDir local;

    std::printf("appends per second to one protocol file (%d appends per writer)\n", count);
    std::printf("%-30s %10s %10s %10s\n", "folder", "1 writer", "2 writers", "4 writers");
    const auto zeile = [&](const char* label, const QString& a, const QString& b) {
        std::printf("%-30s", label);
        for (int n : {1, 2, 4}) {
            const double rate = round(a, b, n, count);
            if (rate < 0)
                std::printf(" %10s", "FAILED");
            else
                std::printf(" %10.0f", rate);
            std::fflush(stdout);
        }
        std::printf("\n");
    };
    zeile("local folder", local.path(), local.path());
    if (shareA.isEmpty() || shareB.isEmpty())
        std::printf("share: not measured (TUMAL_TEST_SHARE_A/B not set)\n");
    else
        zeile("Samba share (two mounts)", shareA, shareB);
    return 0;
}
