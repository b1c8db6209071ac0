// Start-up of the program's main menu against a bare Qt Widgets window of
// the same size, on a virtual X server (xcb, an Xvfb of our own) and on Qt's
// offscreen platform, in one run, interleaved round after round.
//
// Time: from fork() until the first window is visible and its first paint is
// done (the child prints the monotonic clock then). Peak memory: the child
// stays --hold-ms longer (default 3000) and leaves; wait4's ru_maxrss.
//
//   build/bench/bench_startup [rounds] [--hold-ms N]    (default 15 rounds)
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
struct Subject {
    const char* label;
    std::string path;
    const char* argument; // or nullptr
};

struct Target {
    const char* platform; // QT_QPA_PLATFORM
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
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1280x1024x24", "-nolisten",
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
std::pair<double, double> runOnce(const Subject& subject, const Target& target, int holdMs)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    const std::string hold = std::to_string(holdMs);
    const long long start = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        close(out[0]);
        setenv("TUMAL_QUIT_WHEN_SHOWN", hold.c_str(), 1);
        setenv("QT_QPA_PLATFORM", target.platform, 1);
        if (target.display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", target.display.c_str(), 1);
        execl(subject.path.c_str(), subject.path.c_str(), subject.argument, static_cast<char*>(nullptr));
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
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s %s on %s failed (status %d)\n", subject.path.c_str(),
                     subject.argument ? subject.argument : "", target.platform, status);
        std::exit(1);
    }
    const long long shown = std::atoll(text.c_str() + at + 6);
    return {double(shown - start) / 1e6, usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
} // namespace

int main(int argc, char** argv)
{
    int rounds = 15;
    int holdMs = 3000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--hold-ms") == 0 && i + 1 < argc)
            holdMs = std::max(0, std::atoi(argv[++i]));
        else
            rounds = std::max(1, std::atoi(argv[i]));
    }
    // The program first, then its reference, then the reference with text.
    const std::string bare = TUMAL_BINARY_DIR "/bench/bare_window";
    const std::vector<Subject> subjects = {{"KARUBO TUMAL, main menu", TUMAL_BINARY_DIR "/karubo-tumal", nullptr},
                                           {"bare Qt window 632x458", bare, nullptr},
                                           {"bare window + one QLabel", bare, "--text"}};
    std::vector<Target> targets;
    std::atexit(stopXvfb);
    if (const std::string display = startXvfb(); !display.empty())
        targets.push_back({"xcb", display});
    targets.push_back({"offscreen", {}});

    for (const Target& target : targets) // warm the file cache
        for (const Subject& subject : subjects)
            runOnce(subject, target, 0);
    std::vector<std::vector<Samples>> samples(targets.size(), std::vector<Samples>(subjects.size()));
    for (int round = 0; round < rounds; ++round)
        for (size_t t = 0; t < targets.size(); ++t)
            for (size_t s = 0; s < subjects.size(); ++s) {
                const auto [ms, mib] = runOnce(subjects[s], targets[t], holdMs);
                samples[t][s].ms.push_back(ms);
                samples[t][s].mib.push_back(mib);
            }
    stopXvfb();

    std::printf("Start-up: from fork() until the first window is visible and painted; peak resident\n"
                "memory (wait4) of the process, which leaves %d ms after that paint.\n"
                "Median of %d interleaved rounds.\n",
                holdMs, rounds);
    for (size_t t = 0; t < targets.size(); ++t) {
        const Target& target = targets[t];
        std::printf("\n%s%s%s\n", target.platform, target.display.empty() ? "" : " on Xvfb ",
                    target.display.c_str());
        double ms[3], mib[3];
        for (size_t s = 0; s < subjects.size(); ++s) {
            ms[s] = median(samples[t][s].ms);
            mib[s] = median(samples[t][s].mib);
        }
        for (size_t s = 0; s < 2; ++s)
            std::printf("  %-26s %7.1f ms  %6.1f MiB\n", subjects[s].label, ms[s], mib[s]);
        std::printf("  %-26s %7.2f x   %6.2f x     (aim: at most 1.3)\n", "ratio program / bare", ms[0] / ms[1],
                    mib[0] / mib[1]);
        std::printf("  information only, not in the ratios:\n");
        std::printf("  %-26s %7.1f ms  %6.1f MiB\n", subjects[2].label, ms[2], mib[2]);
    }
    return 0;
}
