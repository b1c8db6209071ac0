// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Start-up of the program's main menu against a bare Qt Widgets window with
// one label at the same scale, at 100 % and at the step the program chooses
// for a 1920x1080 screen, on a virtual X server of that size (xcb, an Xvfb of
// our own) and on Qt's offscreen platform, in one run, interleaved round
// after round.
//
// Time: from fork() until the first window is visible and its first paint is
// done (the child prints the monotonic clock then). Peak memory: the child
// stays --hold-ms longer (default 3000) and leaves; wait4's ru_maxrss.
//
//   build/bench/bench_startup [rounds] [--hold-ms N] [--program PATH] [--cpu N | --no-pin]
//
// Every start runs on one processor (by default the last one the benchmark
// may use; --cpu names another, --no-pin lets the system choose): moved
// between processors and their caches while it starts, the same program
// varied by several milliseconds from one start to the next. A program that
// does work on a second thread at start is not helped by it.
//
// --program measures another build of the program (an older one, say),
// scaled by QT_SCALE_FACTOR instead of its own choice.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
struct Subject {
    std::string label;
    std::string path;
    std::vector<std::string> arguments;
    std::string scaleFactor; // QT_SCALE_FACTOR, or empty
    int percent;             // the device pixel ratio the window must report
};

struct Target {
    const char* platform; // QT_QPA_PLATFORM
    std::string options;  // the platform's options (":configfile=...")
    std::string display;  // empty: no X display
};

struct Samples {
    std::vector<double> ms;
    std::vector<double> mib;
};

pid_t xvfbPid = -1;

long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

void stopXvfb()
{
    if (xvfbPid <= 0)
        return;
    kill(xvfbPid, SIGTERM);
    waitpid(xvfbPid, nullptr, 0);
    xvfbPid = -1;
}

// Starts Xvfb on a display number it finds free itself and returns ":N" once
// it accepts connections (Xvfb writes N to -displayfd then); "" without Xvfb.
// -noreset: as on a desktop, the server is not reset after each client (that
// reset and the keymap built anew would add the same ~10 ms to every start).
std::string startXvfb()
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // never outlive the benchmark
        close(fds[0]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1920x1080x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    xvfbPid = pid;
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c;
    while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (!number.empty())
        return ":" + number;
    int status = 0;
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    xvfbPid = -1;
    const bool missing = WIFEXITED(status) && WEXITSTATUS(status) == 127;
    std::printf("%s: measuring offscreen only\n\n", missing ? "Xvfb is not installed" : "Xvfb did not start");
    return {};
}

// One start: milliseconds from fork() until the child reports its first
// paint, and its peak resident memory in MiB.
std::pair<double, double> runOnce(const Subject& subject, const Target& target, int holdMs,
                                  const std::string& configFolder, int cpu)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    const std::string hold = std::to_string(holdMs);
    const long long start = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        if (cpu >= 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            sched_setaffinity(0, sizeof one, &one);
        }
        dup2(out[1], STDOUT_FILENO);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        close(out[0]);
        setenv("TUMAL_QUIT_WHEN_SHOWN", hold.c_str(), 1);
        setenv("QT_QPA_PLATFORM", (target.platform + target.options).c_str(), 1);
        if (target.display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", target.display.c_str(), 1);
        if (subject.scaleFactor.empty())
            unsetenv("QT_SCALE_FACTOR");
        else
            setenv("QT_SCALE_FACTOR", subject.scaleFactor.c_str(), 1);
        // no setting of the user's or the computer's chooses the window size
        setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
        setenv("XDG_CONFIG_DIRS", configFolder.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(subject.path.c_str())};
        for (const std::string& a : subject.arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(subject.path.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR);)
        if (n > 0)
            text.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto at = text.find("shown ");
    long long shown = 0;
    int percent = 100;
    const int fields = at == std::string::npos ? 0 : std::sscanf(text.c_str() + at, "shown %lld %d", &shown, &percent);
    const bool reported = fields >= 1; // an older build tells no ratio
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !reported) {
        std::fprintf(stderr, "%s on %s failed (status %d)\n", subject.label.c_str(), target.platform, status);
        std::exit(1);
    }
    if (fields == 2 && percent != subject.percent) {
        std::fprintf(stderr, "%s on %s: drawn at %d %%, not %d %%\n", subject.label.c_str(), target.platform,
                     percent, subject.percent);
        std::exit(1);
    }
    return {double(shown - start) / 1e6, usage.ru_maxrss / 1024.0};
}

// The value below which the fraction q of the samples lies (0.5: the median).
double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, v.size() - 1);
    return v[below] + (v[above] - v[below]) * (at - double(below));
}

double median(const std::vector<double>& v)
{
    return quantile(v, 0.5);
}

// The last processor this process may run on.
int lastAllowedCpu()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return -1;
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu)
        if (CPU_ISSET(cpu, &allowed))
            return cpu;
    return -1;
}
} // namespace

int main(int argc, char** argv)
{
    int rounds = 15;
    int holdMs = 3000;
    std::string program = TUMAL_BINARY_DIR "/karubo-tumal";
    bool otherProgram = false;
    int cpu = lastAllowedCpu();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cpu") == 0 && i + 1 < argc)
            cpu = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--no-pin") == 0)
            cpu = -1;
        else if (std::strcmp(argv[i], "--hold-ms") == 0 && i + 1 < argc)
            holdMs = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc)
            program = argv[++i], otherProgram = true;
        else
            rounds = std::max(1, std::atoi(argv[i]));
    }
    char folderTemplate[] = "/tmp/bench_startup.XXXXXX";
    const char* made = mkdtemp(folderTemplate);
    if (!made)
        return 1;
    const std::string configFolder = made;

    std::vector<Target> targets;
    std::atexit(stopXvfb);
    if (const std::string display = startXvfb(); !display.empty())
        targets.push_back({"xcb", {}, display});
    // Offscreen too, the screen is 1920x1080.
    const std::string screens = configFolder + "/screens.json";
    if (FILE* f = std::fopen(screens.c_str(), "w")) {
        std::fputs(R"({"screens": [{"name": "school", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})", f);
        std::fclose(f);
    }
    targets.push_back({"offscreen", ":configfile=" + screens, {}});

    // Per target and scale: the program, its reference (the bare window with
    // one label at the same scale), the bare window without text. At 175 %
    // the program chooses the step itself.
    const std::string bare = TUMAL_BINARY_DIR "/bench/bare_window";
    struct Scale {
        int percent;
        const char* factor;
    };
    const Scale scales[] = {{100, "1"}, {175, "1.75"}};
    auto subjectsFor = [&](const Scale& scale) {
        Subject menu{"KARUBO TUMAL, main menu", program, {}, {}, scale.percent};
        if (otherProgram)
            menu.scaleFactor = scale.factor;
        else if (scale.percent == 100)
            menu.arguments = {"--fenstergroesse=100"};
        return std::vector<Subject>{menu,
                                    {"bare window + one QLabel", bare, {"--text"}, scale.factor, scale.percent},
                                    {"bare Qt window 632x458", bare, {}, scale.factor, scale.percent}};
    };
    struct Cell {
        const Target* target;
        Scale scale;
        std::vector<Subject> subjects;
        std::vector<Samples> samples;
    };
    std::vector<Cell> cells;
    for (const Target& target : targets)
        for (const Scale& scale : scales)
            cells.push_back({&target, scale, subjectsFor(scale), std::vector<Samples>(3)});

    for (const Cell& cell : cells) // warm the file cache
        for (const Subject& subject : cell.subjects)
            runOnce(subject, *cell.target, 0, configFolder, cpu);
    for (int round = 0; round < rounds; ++round)
        for (Cell& cell : cells)
            for (size_t s = 0; s < cell.subjects.size(); ++s) {
                const auto [ms, mib] = runOnce(cell.subjects[s], *cell.target, holdMs, configFolder, cpu);
                cell.samples[s].ms.push_back(ms);
                cell.samples[s].mib.push_back(mib);
            }
    stopXvfb();
    std::remove(screens.c_str());
    rmdir(configFolder.c_str());

    std::printf("Start-up: from fork() until the first window is visible and painted; peak resident\n"
                "memory (wait4) of the process, which leaves %d ms after that paint.\n"
                "Median of %d interleaved rounds (in brackets: the middle half of the times),\n"
                "%s.%s\n",
                holdMs, rounds, cpu >= 0 ? ("every start on processor " + std::to_string(cpu)).c_str() : "not pinned",
                otherProgram ? " The program is scaled by QT_SCALE_FACTOR." : "");
    for (const Cell& cell : cells) {
        const Target& target = *cell.target;
        std::printf("\n%s%s%s, 1920x1080, %d %%%s\n", target.platform, target.display.empty() ? "" : " on Xvfb ",
                    target.display.c_str(), cell.scale.percent,
                    cell.scale.percent != 100 && !otherProgram ? " (chosen by the program)" : "");
        double ms[3], mib[3];
        for (size_t s = 0; s < cell.subjects.size(); ++s) {
            ms[s] = median(cell.samples[s].ms);
            mib[s] = median(cell.samples[s].mib);
        }
        for (size_t s = 0; s < 2; ++s)
            std::printf("  %-26s %7.1f ms  %6.1f MiB   [%.1f-%.1f ms]\n", cell.subjects[s].label.c_str(), ms[s],
                        mib[s], quantile(cell.samples[s].ms, 0.25), quantile(cell.samples[s].ms, 0.75));
        std::printf("  %-26s %7.2f x   %6.2f x     (aim: at most 1.25)\n", "ratio program / reference",
                    ms[0] / ms[1], mib[0] / mib[1]);
        std::printf("  information only, not in the ratios:\n");
        std::printf("  %-26s %7.1f ms  %6.1f MiB\n", cell.subjects[2].label.c_str(), ms[2], mib[2]);
    }
    return 0;
}
