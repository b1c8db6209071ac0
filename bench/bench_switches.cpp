// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Memory over window switches: the real windows go main menu -> elephant
// -> safe -> elephant -> main menu again and again, and the heap in use
// (malloc's count) is printed along the way, with the growth per switch
// after the first 50 (caches filled by then). Two shorter walks follow that
// tell the main menu's rebuild (main menu <-> elephant) and the step between
// the elephant and the safe apart.
//
//   build/bench/bench_switches [switches]   (default 4000; offscreen unless QT_QPA_PLATFORM says otherwise)
#include "AppSetup.h"
#include "BenchPlatform.h"
#include "Navigator.h"
#include "Shared.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {
double heapKiB()
{
    return double(mallinfo2().uordblks) / 1024.0;
}

// Caches are filled after the first 50 switches; 52 are whole rounds of four.
constexpr int warmUp = 52;

// One window change, carried out at once, with the window shown and painted
// and the window that went deleted.
void switchTo(Navigator& navigator, const QString& name)
{
    navigator.switchTo(name);
    navigator.processPending();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Walks the cycle of windows over and over, `switches` window changes in
// whole cycles, so that the walk ends on the window it began on, and
// returns the heap's growth per switch after the warm-up. With `curve`
// the heap is printed along the way.
double walk(Navigator& navigator, const QStringList& cycle, int switches, bool curve)
{
    const int n = int(cycle.size());
    switches = (switches + n - 1) / n * n;
    const int settled = (warmUp + n - 1) / n * n;
    double atWarmUp = 0;
    int next = 10;
    for (int i = 1; i <= switches; ++i) {
        switchTo(navigator, cycle[(i - 1) % n]);
        const double now = heapKiB();
        if (i == settled)
            atWarmUp = now;
        if (curve && (i == next || i == switches)) {
            std::printf("%8d  %10.0f\n", i, now);
            std::fflush(stdout);
            next = next < 50 ? next + 10 : next * 2;
        }
    }
    return (heapKiB() - atWarmUp) / (switches - settled);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslationsAndFonts(app);   // the program's fonts and look, as the windows have them
    const int switches = (argc > 1 ? qMax(200, atoi(argv[1])) : 4000) / 4 * 4;

    BenchPlatform platform;
    QTemporaryDir userDir;
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), userDir.path());
    Navigator& navigator = shared.navigator();
    registerWindows(navigator);

    const QString menu = QStringLiteral("tumalStart");
    const QString elephant = QStringLiteral("elefanten");
    const QString safe = QStringLiteral("Tresor");
    switchTo(navigator, menu);
    std::printf("switches  heap [KiB]\n%8d  %10.0f\n", 0, heapKiB());
    const double round = walk(navigator, {elephant, safe, elephant, menu}, switches, true);
    // from the main menu and back to it: the main menu is built anew each time
    const double rebuild = walk(navigator, {elephant, menu}, switches / 2, false);
    switchTo(navigator, elephant);
    const double elephantSafe = walk(navigator, {safe, elephant}, switches / 2, false);

    std::printf("growth a switch after the first %d switches of each walk (aim: at most 0.5 KiB):\n", warmUp);
    std::printf("  main menu -> elephant -> safe -> elephant -> main menu:  %6.2f KiB  (%d switches)\n",
                round, switches);
    std::printf("  main menu <-> elephant (main menu rebuilt):             %6.2f KiB  (%d switches)\n",
                rebuild, switches / 2);
    std::printf("  elephant <-> safe:                                      %6.2f KiB  (%d switches)\n",
                elephantSafe, switches / 2);
    std::fflush(stdout);
    // For a heap profiler: what is still held shows as not freed.
    if (qEnvironmentVariableIsSet("TUMAL_BENCH_HARD_EXIT"))
        std::_Exit(0);
    return 0;
}
