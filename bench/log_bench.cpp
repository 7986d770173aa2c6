/*
 * Times loading a long dialog log into its window, and adding one line to a log that is already
 * open. The fixture writes a file of question facts and opens a task window before the timing
 * starts; `open` then shows the log window and loads the file. The second benchmark does this
 * once, untimed, for a short and a long log, which shows whether the cost of a line grows with the
 * log.
 */
#include "driver/driver.h"
#include "explain/dialog_log.h"
#include "platform/wl/task_window.h"
#include "support/scratch_directory.h"
#include "support/test_store.h"

#include <benchmark/benchmark.h>

namespace zolt::test {
namespace {

/// A task window, and a log file of so many lines.
struct log_bench : test_store {
    scratch_directory directory;
    driver user;
    workspace desk{store()};
    pictures_db pictures{store()};
    // Takes the desk and the pictures declared above, so it must stay below them.
    dialog_log log{desk, pictures};

    explicit log_bench(std::int64_t lines) {
        user.run([] { wl_open_task_window("ZOLT", {}, {}); });
        std::string text;
        for (std::int64_t line = 0; line < lines; ++line)
            rt_write_fact(text, saveobject{"question", rt_format("ZOLT: What is p%?", line)});
        rt_write_fact(text, log_choices{});
        directory.write("long.log", text);
    }

    ~log_bench() override {
        user.run([] { wl_dispose_window(wl_task_window()); });
    }

    void open(benchmark::State& state) {
        user.run([&] {
            log.open_log_window("long.log");
            if (!log.load_log_file("long.log"))
                state.SkipWithError("The log was not read.");
        });
    }
};

void open_a_log_of_lines(benchmark::State& state) {
    log_bench bench(state.range(0));
    for ([[maybe_unused]] auto round : state)
        bench.open(state);
}
BENCHMARK(open_a_log_of_lines)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Few rounds, so that the short log stays short.
void append_and_repaint_after_lines(benchmark::State& state) {
    log_bench bench(state.range(0));
    bench.open(state);
    for ([[maybe_unused]] auto round : state)
        bench.user.run([&] { bench.log.log_question_answer(log_kind::answer, "USER: yes"); });
}
// A hundred rounds take the short log from 100 entries to about 200, and add only 0.1% to the long
// one.
BENCHMARK(append_and_repaint_after_lines)
    ->Arg(100)
    ->Arg(100'000)
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zolt::test
