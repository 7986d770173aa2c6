/*
 * Times opening a tree window on a knowledge base whose parameters form a binary tree rooted at
 * p1. The store is filled first, then the desk, the editors, the delete commands and the tree
 * windows are built on one another. The task window is opened before any tree and disposed of
 * after the last.
 */
#include "driver/driver.h"
#include "editor/tree_windows.h"
#include "platform/wl/task_window.h"
#include "support/kb_text.h"

#include <benchmark/benchmark.h>

namespace zolt::test {
namespace {

// Built, laid out and painted; every node has a label of its own.
void open_a_tree_of_parameters(benchmark::State& state) {
    test_store store;
    prepend_config(store, R"(txt1("treelevel","20"))");
    for (int number = 1; number <= state.range(0); ++number) {
        std::string uses = "1";
        // Parameter n uses 2n and 2n + 1 where they exist. With 10,000, p5000 uses only p10000 and
        // p5001 uses none, and the tree has 14 levels, within the 20 configured above.
        for (int used = 2 * number; used <= 2 * number + 1 && used <= state.range(0); ++used)
            uses += rt_format(" + p%", used);
        define_all(store, rt_format("parameter p% type number rules %.", number, uses));
    }

    driver user;
    workspace desk(store.store());
    editor_windows editors(desk, {});
    delete_commands deletes(desk, editors, {});
    tree_windows trees(desk, editors, deletes);
    user.run([] { wl_open_task_window("ZOLT", {}, {}); });

    for ([[maybe_unused]] auto round : state) {
        user.run([&] { trees.open_tree_window(object_kind::parameter, "p1"); });
        state.PauseTiming();
        // Counted while the window is still open, outside the timing.
        state.counters["nodes"] = static_cast<double>(user.tree_nodes().size());
        user.close_child();
        state.ResumeTiming();
    }
    user.run([] { wl_dispose_window(wl_task_window()); });
}
BENCHMARK(open_a_tree_of_parameters)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zolt::test
