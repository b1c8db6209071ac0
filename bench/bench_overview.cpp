// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Opening the class overview on a big class folder: F protocol files with
// R records in all (default 10,000 files, 100,000 records: 400 classes of
// 25 children, each child a file of its own), written with the program's
// own record writer. Each run opens the window, waits until the folder is
// read and shown, and closes it; the median of the runs is printed as
//
//   overview: F files, R records, median M ms
//
//   build/bench/bench_overview [files] [records] [runs]   (default 10000 100000 7)
//
// The folder lies under the build tree (a local disk), made once per size
// and reused by later runs.
#include "BenchPlatform.h"
#include "Klassenuebersicht.h"
#include "ProtokollSatz.h"
#include "RecordFile.h"
#include "Shared.h"
#include "Ui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// The class folder: classes as subfolders, one file per child.
bool baueOrdner(const QString& ordner, int dateien, int saetze)
{
    const QString fertig = QDir(ordner).filePath(QStringLiteral("fertig"));
    if (QFile::exists(fertig))
        return true;
    QDir(ordner).removeRecursively();
    std::mt19937 zufall(24);
    std::uniform_int_distribution<int> richtig(0, 10);
    std::uniform_int_distribution<int> tag(1, 28);
    const QStringList aufgabendateien = {QStringLiteral("mal3.afg"), QStringLiteral("mal4.afg"),
                                         QStringLiteral("geteilt.afg"), QStringLiteral("reihen.afg")};
    int geschrieben = 0;
    for (int d = 0; d < dateien; ++d) {
        const QString klasse = QStringLiteral("klasse%1").arg(d / 25, 3, 10, QLatin1Char('0'));
        QDir().mkpath(QDir(ordner).filePath(klasse));
        const int n = (saetze - geschrieben) / (dateien - d);
        QByteArray bytes;
        for (int i = 0; i < n; ++i) {
            ProtokollSatz s;
            s.name = QStringLiteral("K%1").arg(d, 4, 10, QLatin1Char('0'));
            s.aufgabendatei = aufgabendateien[i % aufgabendateien.size()];
            s.aufgaben = 10;
            s.richtig = qint16(richtig(zufall));
            s.mitHilfe = qint16(s.richtig / 4);
            s.falsch = qint16(10 - s.richtig);
            s.datum = QStringLiteral("%1.%2.26").arg(tag(zufall)).arg(1 + i % 12);
            s.modus = i % 2 ? QStringLiteral("TEST") : QStringLiteral("ÜBUNG");
            bytes += s.bytes();
        }
        geschrieben += n;
        if (!RecordFile::replace(QDir(ordner).filePath(QStringLiteral("%1/kind%2.pkl").arg(klasse).arg(d)), bytes, nullptr))
            return false;
    }
    QFile f(fertig);
    return f.open(QIODevice::WriteOnly);
}

} // namespace

int main(int argc, char** argv)
{
    const int dateien = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int saetze = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int runden = argc > 3 ? std::atoi(argv[3]) : 7;
    if (dateien < 1 || saetze < dateien || runden < 1) {
        std::fprintf(stderr, "usage: bench_overview [files] [records] [runs]\n");
        return 2;
    }
    // The overview reads Documents/KARUBO-Protokolle of this home.
    const QString home = QStringLiteral(TUMAL_BINARY_DIR "/bench-overview/%1-%2").arg(dateien).arg(saetze);
    QDir().mkpath(home + QStringLiteral("/Documents"));
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, home + QStringLiteral("/xdg"));
    installFontSubstitutes();
    useClassicStyle();
    const QString ordner = home + QStringLiteral("/Documents/KARUBO-Protokolle");
    std::fprintf(stderr, "making %s ...\n", qPrintable(ordner));
    if (!baueOrdner(ordner, dateien, saetze)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ordner));
        return 1;
    }

    BenchPlatform platform;
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), home);
    std::vector<double> zeiten;
    qsizetype gelesen = 0;
    for (int r = 0; r < runden; ++r) {
        QElapsedTimer uhr;
        uhr.start();
        auto* w = new Klassenuebersicht(shared);
        w->show();
        w->lesenAbwarten();
        QCoreApplication::processEvents();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        gelesen = w->bestand().laeufe.size();
        delete w;
    }
    std::sort(zeiten.begin(), zeiten.end());

    // Where the time goes, on stderr: the reading alone and the reckoning.
    QElapsedTimer uhr;
    uhr.start();
    const KlassenBestand bestand = KlassenLeser::lies(ordner);
    const qint64 lesen = uhr.restart();
    const QList<KindZeile> kinder = KlassenAuswertung::kinder(bestand.laeufe);
    const qint64 kinderMs = uhr.restart();
    const QStringList namen = KlassenAuswertung::namen(bestand.laeufe);
    const QStringList aufgabendateien = KlassenAuswertung::aufgabendateien(bestand.laeufe);
    const qint64 listen = uhr.restart();
    std::fprintf(stderr, "  reading %lld ms, children %lld ms (%lld), names and task files %lld ms\n", lesen, kinderMs,
                 qlonglong(kinder.size()), listen);
    if (gelesen != saetze)
        std::fprintf(stderr, "read %lld records, not %d\n", qlonglong(gelesen), saetze);
    std::printf("overview: %d files, %d records, median %.0f ms\n", dateien, saetze, zeiten[zeiten.size() / 2]);
    return gelesen == saetze ? 0 : 1;
}
