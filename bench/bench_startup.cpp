// Start-up of the program against a bare Qt Widgets window built from the
// same tree: the time from process start until the first window is shown
// (the child prints the monotonic clock after its first paint), and the peak
// resident memory. Both run alternately; medians and the two ratios are
// printed.
//
//   build/bench/bench_startup [runs]      (default 20; offscreen unless QT_QPA_PLATFORM says otherwise)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
struct Run {
    double ms;
    long maxRssKiB;
};

long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

Run runOnce(const std::string& program)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    const long long start = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        close(out[0]);
        setenv("TUMAL_QUIT_WHEN_SHOWN", "1", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto at = text.find("shown ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s failed (status %d)\n", program.c_str(), status);
        std::exit(1);
    }
    const long long shown = std::atoll(text.c_str() + at + 6);
    return {double(shown - start) / 1e6, usage.ru_maxrss};
}

template <typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string program = TUMAL_BINARY_DIR "/karubo-tumal";
    const std::string bare = TUMAL_BINARY_DIR "/bench/bare_window";
    std::vector<double> tProgram, tBare;
    std::vector<long> mProgram, mBare;
    runOnce(program);   // warm the file cache
    runOnce(bare);
    for (int i = 0; i < runs; ++i) {
        const Run p = runOnce(program);
        const Run b = runOnce(bare);
        tProgram.push_back(p.ms);
        mProgram.push_back(p.maxRssKiB);
        tBare.push_back(b.ms);
        mBare.push_back(b.maxRssKiB);
    }
    const double tp = median(tProgram), tb = median(tBare);
    const long mp = median(mProgram), mb = median(mBare);
    std::printf("from process start until the first window is shown, median of %d runs (%s)\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("  %-14s %8.1f ms %8.1f MiB peak\n", "KARUBO Tumal", tp, mp / 1024.0);
    std::printf("  %-14s %8.1f ms %8.1f MiB peak\n", "bare window", tb, mb / 1024.0);
    std::printf("  ratio          %8.2f    %8.2f          (aim: at most 1.5)\n", tp / tb, double(mp) / mb);
    return 0;
}
