// From the start of the process to the first paint, for the real program and for an empty Qt main
// window. They take turns, so that whatever else the machine does weighs on all alike. Runs
// offscreen unless QT_QPA_PLATFORM says otherwise.

#include "support/scratch_directory.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct timed_program {
    const char* path = nullptr;
    const char* argument = nullptr;
    std::chrono::duration<double> total{};
    double peak_megabytes = 0;

    bool start() {
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            setenv("LD_PRELOAD", QUIT_WHEN_PAINTED, 1);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            execl(path, path, argument, nullptr);
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        rusage usage{};
        const bool painted = wait4(child, &status, 0, &usage) == child && status == 0;
        total += std::chrono::steady_clock::now() - started;
        peak_megabytes = static_cast<double>(usage.ru_maxrss) / 1024;
        return painted;
    }
};

void start_up(benchmark::State& state) {
    const zolt::test::scratch_directory directory;
    timed_program blank_window{EMPTY_WINDOW};
    timed_program window_with_a_word{EMPTY_WINDOW, "File"};
    timed_program zolt{ZOLT_PROGRAM};
    for ([[maybe_unused]] const auto round : state) {
        const auto before = zolt.total;
        if (!blank_window.start() || !window_with_a_word.start() || !zolt.start())
            return state.SkipWithError("a program did not start");
        state.SetIterationTime((zolt.total - before).count());
    }
    state.counters["times_blank_window"] = zolt.total / blank_window.total;
    state.counters["times_window_with_a_word"] = zolt.total / window_with_a_word.total;
    state.counters["peak_MB"] = zolt.peak_megabytes;
}

BENCHMARK(start_up)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
