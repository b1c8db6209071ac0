// Start-up of the program against a bare Qt Widgets window: time from
// process start until the first window is shown (the process leaves right
// after showing it), and peak resident memory. Runs both alternately, prints
// medians and the two ratios.
//
//   build/bench/bench_startup [runs]      (default 20; offscreen unless DISPLAY is used)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

Run runOnce(const std::string& program)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("TUMAL_QUIT_WHEN_SHOWN", "1", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", program.c_str(), status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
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
    std::printf("start-up until the first window is shown, median of %d runs (%s)\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("  %-14s %8.1f ms %8.1f MiB\n", "KARUBO Tumal", tp, mp / 1024.0);
    std::printf("  %-14s %8.1f ms %8.1f MiB\n", "bare window", tb, mb / 1024.0);
    std::printf("  ratio          %8.2f    %8.2f     (aim: at most 1.5)\n", tp / tb, double(mp) / mb);
    return 0;
}
