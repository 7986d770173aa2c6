// Opening and saving a generated knowledge base; the argument is its number of parameters.

#include "files/kb_files.h"
#include "support/kb_text.h"
#include "support/scratch_directory.h"

#include <benchmark/benchmark.h>

namespace zolt {
namespace {

struct saved_kb : test::test_store {
    saved_kb(benchmark::State& state, const std::string& file) {
        test::define_all(*this, test::generated_kb(static_cast<int>(state.range(0))));
        if (write_kb_file(store(), file))
            state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    }

    // Constructed before the constructor's body runs, so the directory exists by the time the file
    // is written.
    test::scratch_directory dir;
};

void open(benchmark::State& state, const std::string& file) {
    saved_kb saved(state, file);
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        // Emptied outside the timing, since freeing up to 100,000 parameters is no part of
        // opening, and the file must not be read on top of the last round's objects.
        saved.kb = {};
        state.ResumeTiming();
        // The suffix picks the reader: "large.kbt" does not end with ".kb", so it goes to the text
        // reader. Faulty blocks are not reported one by one; only the result counts.
        const bool read = file.ends_with(".kb")
                              ? read_kb_facts_file(saved.store(), file)
                              : read_text_kb_file(saved.store(), file, [](const faulty_block&) {});
        if (!read)
            state.SkipWithError("the file did not open");
    }
}

// Over an existing file, so with a backup.
void save(benchmark::State& state, const std::string& file) {
    saved_kb saved(state, file);
    for ([[maybe_unused]] const auto round : state) {
        if (!write_kb_file(saved.store(), file))
            state.SkipWithError("the file was not saved");
    }
}

void sizes(benchmark::internal::Benchmark* cases) {
    cases->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

// `facts` and `text` only name the cases; the file name decides which reader runs.
BENCHMARK_CAPTURE(open, facts, "large.kb")->Apply(sizes);
BENCHMARK_CAPTURE(open, text, "large.kbt")->Apply(sizes);
BENCHMARK_CAPTURE(save, facts, "large.kb")->Apply(sizes);
BENCHMARK_CAPTURE(save, text, "large.kbt")->Apply(sizes);

} // namespace
} // namespace zolt
