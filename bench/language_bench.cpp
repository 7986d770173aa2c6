// Parsing and checking a generated knowledge base; the argument is its number of parameters.

#include "checker/checker.h"
#include "language/parser.h"
#include "support/kb_text.h"

#include <benchmark/benchmark.h>
#include <fstream>

namespace zolt {
namespace {

/// The most memory that the process has held so far, so the smallest case must run first.
double peak_megabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void parse_and_store(benchmark::State& state) {
    const std::string text = test::generated_kb(static_cast<int>(state.range(0)));
    const std::vector<std::string_view> objects = test::object_texts(text);
    test::test_store store;
    // An untimed round first has the system hand over the memory, for every size alike.
    test::define_all(store, text);
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        store.kb = {};
        state.ResumeTiming();
        for (const std::string_view object : objects) {
            const auto kind = declared_kind(store.config, object).value_or(object_kind::title);
            if (parse_object(store.kb, store.config, kind, std::string(object)).index() != 0)
                state.SkipWithError("a syntax error");
        }
    }
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["peak_MB"] = peak_megabytes();
}

void check(benchmark::State& state) {
    test::test_store store;
    test::define_all(store, test::generated_kb(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] const auto round : state) {
        if (check_kb(store.store()) != check_result(check_passed{"No errors found"}))
            state.SkipWithError("the check did not pass");
    }
    state.counters["peak_MB"] = peak_megabytes();
}

BENCHMARK(parse_and_store)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(check)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(parse_and_store)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(check)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zolt
