// From the start of the process to the first paint, for the real program and for an empty Qt main
// window. Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "support/scratch_directory.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void start_up(benchmark::State& state, const char* program, const char* argument) {
    const zolt::test::scratch_directory directory;
    rusage usage{};
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            setenv("LD_PRELOAD", QUIT_WHEN_PAINTED, 1);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            execl(program, program, argument, nullptr);
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        if (wait4(child, &status, 0, &usage) != child || status != 0)
            return state.SkipWithError("the program did not start");
    }
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void in_milliseconds(benchmark::internal::Benchmark* timed) {
    timed->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);
}

BENCHMARK_CAPTURE(start_up, blank_window, EMPTY_WINDOW, nullptr)->Apply(in_milliseconds);
BENCHMARK_CAPTURE(start_up, window_with_a_word, EMPTY_WINDOW, "File")->Apply(in_milliseconds);
BENCHMARK_CAPTURE(start_up, zolt, ZOLT_PROGRAM, nullptr)->Apply(in_milliseconds);

} // namespace
