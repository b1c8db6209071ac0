// Memory over window switches: the real windows go main menu -> elephant
// -> safe -> elephant -> main menu again and again, and the heap in use
// (malloc's count) is printed along the way, with the growth per switch
// after the first 50 (caches filled by then): over all switches, over the
// elephant <-> safe steps and over the steps that leave and rebuild the
// main menu.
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

// Caches are filled by then; counted from the first whole round after it.
constexpr int warmUp = (50 + 3) / 4 * 4;
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslationsAndFonts(app);   // the program's fonts, as the windows use them
    // whole rounds of four, so that the walk ends on the main menu
    const int switches = (argc > 1 ? qMax(100, atoi(argv[1])) : 4000) / 4 * 4;

    BenchPlatform platform;
    QTemporaryDir userDir;
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), userDir.path());
    Navigator& navigator = shared.navigator();
    registerWindows(navigator);

    // One round: the main menu is left for the elephant (rebuild step), the
    // elephant and the safe follow one another (elephant <-> safe steps), and
    // the main menu is built again (rebuild step). Each pair of steps ends
    // where it began, so what a pair adds is held, not passing.
    const char* const round[] = {"elefanten", "Tresor", "elefanten", "tumalStart"};
    auto switchTo = [&](const char* name) {
        navigator.switchTo(QLatin1String(name));
        navigator.processPending();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    switchTo("tumalStart");
    std::printf("switches  heap [KiB]\n%8d  %10.0f\n", 0, heapKiB());
    double atWarmUp = 0;
    double safeSteps = 0;   // growth over the elephant -> safe -> elephant pairs
    double menuSteps = 0;   // growth over the menu -> elephant ... elephant -> menu pairs
    double before = heapKiB();
    double afterFirstElephant = 0;
    int next = 10;
    for (int i = 1; i <= switches; ++i) {
        switchTo(round[(i - 1) % 4]);
        const double now = heapKiB();
        const bool counted = i > warmUp;
        switch ((i - 1) % 4) {
        case 0:
            afterFirstElephant = now;
            if (counted)
                menuSteps += now - before;
            break;
        case 2:
            if (counted)
                safeSteps += now - afterFirstElephant;
            break;
        case 3:
            if (counted)
                menuSteps += now - before;
            break;
        default:
            break;
        }
        before = now;
        if (i == warmUp)
            atWarmUp = now;
        if (i == next || i == switches) {
            std::printf("%8d  %10.0f\n", i, now);
            std::fflush(stdout);
            next = next < 50 ? next + 10 : next * 2;
        }
    }
    const int countedRounds = (switches - warmUp) / 4;
    std::printf("growth a switch after the first %d switches (aim: at most 0.5 KiB):\n", warmUp);
    std::printf("  all switches:       %6.2f KiB\n", (heapKiB() - atWarmUp) / (4.0 * countedRounds));
    std::printf("  elephant <-> safe:  %6.2f KiB\n", safeSteps / (2.0 * countedRounds));
    std::printf("  main menu rebuilt:  %6.2f KiB\n", menuSteps / (2.0 * countedRounds));
    std::fflush(stdout);
    // For a heap profiler: what is still held shows as not freed.
    if (qEnvironmentVariableIsSet("TUMAL_BENCH_HARD_EXIT"))
        std::_Exit(0);
    return 0;
}
