#pragma once

// Loading memory before it is read. Deriving a large knowledge base waits on memory more than it
// computes, since each step follows a pointer that the cache does not hold. Nothing here changes
// what is derived; it only lets loads that would come one after another overlap.

#include "engine/turn.h"

namespace zolt {

/// Starts to load the operands of an expression.
void prefetch_operands(const expr& expression);

/// Starts to load the rules of a parameter and the operands of each: they lie apart in memory, and
/// all of them are read as soon as the first rule is evaluated.
void prefetch_rules(const par_def& definition);

/// Starts the lookup of a parameter whose value is looked for only once the work before it is
/// done, such as the right operand of an operator.
void start_lookahead(turn& run, const kb_name& name);

/// Takes the latest lookahead one step further. Each step reads what the one before has loaded,
/// so the steps are spread over the work that comes first.
void advance_lookahead(turn& run);

/// Keeps a lookahead while the result lives.
[[nodiscard]] inline auto look_ahead(turn& run, const kb_name& name) {
    start_lookahead(run, name);
    return scope_exit([&run] { run.lookaheads.pop_back(); });
}

} // namespace zolt
