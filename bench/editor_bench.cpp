// The editor windows, on the offscreen platform. Painting is included wherever a user waits for it.

#include "driver/driver.h"
#include "editor/editor_windows.h"
#include "platform/wl/task_window.h"
#include "support/kb_text.h"

#include <benchmark/benchmark.h>

namespace zolt {
namespace {

constexpr int large_text_bytes = 5'000'000;

// The store comes from the base class, which is constructed before the members, so `desk` can take
// it and `editors` can take `desk`. Keep the members in this order.
struct bench_desk : test::test_store {
    test::driver user;
    workspace desk{store()};
    editor_windows editors{desk, {.object_updated = [](object_kind) {}}};

    bench_desk() {
        user.run([] { wl_open_task_window("ZOLT", {}, {}); });
    }
    // The body runs before any member is destroyed, so the task window goes while `editors` and
    // `desk` still exist.
    ~bench_desk() override {
        user.run([] { wl_dispose_window(wl_task_window()); });
    }

    wl_window open_text(const std::string& text) {
        user.run([&] { editors.open_editor(editor_kind::textfile, text, "large.txt"); });
        return editors.active_edit();
    }
};

std::string large_text() {
    const std::string_view line = "The quick brown fox jumps over the lazy dog, größtenteils.\n";
    // A line has 59 characters but 61 bytes, since ö and ß take two bytes each in UTF-8. 5,000,000
    // / 61 rounds down to 81,967 lines, or 4,999,987 bytes.
    return test::repeated(line, large_text_bytes / static_cast<int>(line.size()));
}

/// The argument is the number of parameters in the knowledge base.
void update_one_object(benchmark::State& state) {
    bench_desk at;
    test::define_all(at, test::generated_kb(static_cast<int>(state.range(0))));
    // Opened before the loop, so only the update is timed. The generated text must define p77.
    at.user.run([&] { at.editors.edit_object(object_kind::parameter, "p77"); });
    for ([[maybe_unused]] const auto round : state) {
        if (!at.editors.update_from_editor(at.editors.active_edit()))
            state.SkipWithError("the update failed");
    }
}

void open_and_close_large_text(benchmark::State& state) {
    bench_desk at;
    const std::string text = large_text();
    for ([[maybe_unused]] const auto round : state) {
        at.open_text(text);
        at.user.close_child();
    }
}

void type_in_large_text(benchmark::State& state) {
    bench_desk at;
    const wl_window editor = at.open_text(large_text());
    at.user.run([&] { wl_editor_move_caret(editor, large_text_bytes / 2); });
    // Counts across rounds: 59 times an x, then a line break at 60, 120 and so on, so the typed
    // lines stay short however many rounds run.
    int typed = 0;
    for ([[maybe_unused]] const auto round : state)
        at.user.type(++typed % 60 == 0 ? "\n" : "x");
}

void replace_in_every_line_of_large_text(benchmark::State& state) {
    bench_desk at;
    const wl_window editor = at.open_text(large_text());
    for ([[maybe_unused]] const auto round : state) {
        at.user.run([&] {
            // After the first round each line holds "Fox", so later rounds find something only
            // while the search for "fox" ignores case.
            if (!wl_editor_replace_all(editor, {"fox"}, "Fox"))
                state.SkipWithError("nothing was replaced");
        });
    }
}

BENCHMARK(update_one_object)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(open_and_close_large_text)->Unit(benchmark::kMillisecond);
BENCHMARK(type_in_large_text)->Unit(benchmark::kMillisecond);
BENCHMARK(replace_in_every_line_of_large_text)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zolt
