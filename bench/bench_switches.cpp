// Memory over window switches: the real windows go main menu -> elephant
// -> safe -> elephant -> main menu again and again, and the heap in use
// (malloc's count) is printed along the way, with the growth per switch
// after the first 50 (caches filled by then).
//
//   build/bench/bench_switches [switches]   (default 4000; offscreen unless QT_QPA_PLATFORM says otherwise)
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
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int switches = argc > 1 ? qMax(100, atoi(argv[1])) : 4000;

    BenchPlatform platform;
    QTemporaryDir userDir;
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), userDir.path());
    Navigator& navigator = shared.navigator();
    registerWindows(navigator);

    const char* const round[] = {"elefanten", "Tresor", "elefanten", "tumalStart"};
    auto switchTo = [&](const char* name) {
        navigator.switchTo(QLatin1String(name));
        navigator.processPending();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    switchTo("tumalStart");
    const double start = heapKiB();
    std::printf("switches  heap [KiB]\n%8d  %10.0f\n", 0, start);
    double at50 = 0;
    int next = 10;
    for (int i = 1; i <= switches; ++i) {
        switchTo(round[(i - 1) % 4]);
        if (i == 50)
            at50 = heapKiB();
        if (i == next || i == switches) {
            std::printf("%8d  %10.0f\n", i, heapKiB());
            std::fflush(stdout);
            next = next < 50 ? next + 10 : next * 2;
        }
    }
    const double end = heapKiB();
    std::printf("after the first 50: %.2f KiB a switch (aim: at most 0.5)\n", (end - at50) / (switches - 50));
    std::fflush(stdout);
    // For a heap profiler: what is still held shows as not freed.
    if (qEnvironmentVariableIsSet("TUMAL_BENCH_HARD_EXIT"))
        std::_Exit(0);
    return 0;
}
