// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Worksheets of every type: the time to build the text of a sheet (the
// core, with the real random source), and the time to build and show it in
// FIXO! (menu entry chosen, "&Aufgaben anzeigen" pressed, the text box
// painted). Also the time to open and close the window.
//
//   build/bench/bench_worksheets [repetitions]   (default 2000 builds, a tenth of it shown;
//                                                  offscreen unless QT_QPA_PLATFORM says otherwise)
#include "BenchPlatform.h"
#include "Shared.h"
#include "WorksheetSheets.h"
#include "tumalFixo.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const char* layoutName(BlattLayout l)
{
    switch (l) {
    case BlattLayout::DreiBloecke: return "three blocks";
    case BlattLayout::SchriftlicheMultiplikation: return "written mult.";
    case BlattLayout::SchriftlicheDivision: return "written div.";
    }
    return "";
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int bauen = argc > 1 ? qMax(10, atoi(argv[1])) : 2000;
    const int zeigen = qMax(1, bauen / 10);

    BenchPlatform platform;
    QTemporaryDir userDir;
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), userDir.path());

    QElapsedTimer t;
    t.start();
    const int fenster = qMax(5, zeigen / 4);
    for (int i = 0; i < fenster; ++i) {
        tumalFixo w(shared);
        w.show();
        QCoreApplication::processEvents();
    }
    std::printf("open and close FIXO!: %.3f ms per window (%d windows)\n\n",
                double(t.nsecsElapsed()) / 1e6 / fenster, fenster);

    std::printf("%-12s %-14s %6s %14s %16s\n", "type", "layout", "chars", "build [us]", "build+show [us]");
    tumalFixo w(shared);
    w.show();
    QCoreApplication::processEvents();
    qint64 summe = 0;
    for (const BlattEintrag& e : blattKatalog()) {
        const BlattFelder felder = blattFelder(e.felder.blattTyp, 7);
        qint64 zeichen = 0;
        t.restart();
        for (int i = 0; i < bauen; ++i)
            zeichen += baueAufgabenblatt(felder, QString(), QString(), platform).size();
        const double bauUs = double(t.nsecsElapsed()) / 1e3 / bauen;

        w.findChild<QAction*>(e.objectName)->trigger();
        t.restart();
        for (int i = 0; i < zeigen; ++i) {
            w.btnAnzeigen->click();
            w.aufg->viewport()->repaint();
        }
        const qint64 ns = t.nsecsElapsed();
        summe += ns;
        std::printf("%-12s %-14s %6lld %14.1f %16.1f\n", qPrintable(e.felder.blattTyp),
                    layoutName(e.layout), static_cast<long long>(zeichen / bauen), bauUs,
                    double(ns) / 1e3 / zeigen);
    }
    std::printf("\nall %lld types shown %d times each: %.1f ms\n",
                static_cast<long long>(blattKatalog().size()), zeigen, double(summe) / 1e6);
    return 0;
}
