// Consultations of generated knowledge bases; the argument is their size.

#include "support/kb_text.h"
#include "support/scripted_host.h"

#include <benchmark/benchmark.h>

namespace zolt {
namespace {

void derive_parameters(benchmark::State& state) {
    test::scripted_host host;
    test::define_all(host, test::generated_kb(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] const auto round : state) {
        host.engine.consult(consult_mode::nill);
        state.PauseTiming();
        if (std::cmp_not_equal(host.kb.values.size(), state.range(0)))
            state.SkipWithError("not every parameter was derived");
        host.engine.clear_consultation();
        state.ResumeTiming();
    }
}

// The statements have all given their advice when the first question is asked.
void answer_to_next_question(benchmark::State& state) {
    std::string text = "parameter a type boolean\nparameter b type boolean\nsection start\n";
    for (int number = 0; number < state.range(0); ++number)
        text += rt_format("if % >= 0 advice 'Advice %'\n", number, number);
    text += "if a and b exit";

    test::scripted_host host;
    test::define_all(host, text);
    host.engine.consult(consult_mode::nill);
    for ([[maybe_unused]] const auto round : state) {
        if (!host.engine.answer_boolean(truth::true_))
            state.SkipWithError("no question was waiting");
        // Forgetting the other answer keeps the two questions coming in turn.
        host.kb.values.remove(host.dialog->parameter == "a" ? "b" : "a");
        host.shown.clear();
        host.finish_question();
    }
}

BENCHMARK(derive_parameters)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(answer_to_next_question)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zolt
