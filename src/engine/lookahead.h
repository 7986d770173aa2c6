#pragma once

// Loading memory before it is read. Deriving a large knowledge base waits on memory more than it
// computes, since each step follows a pointer that the cache does not hold. Nothing here changes
// what is derived; it only lets loads that would come one after another overlap.

#include "engine/turn.h"

namespace zolt {

/// What the two calls below do first and last: a lookahead starts, and the latest one takes a step.
/// Each step reads what the one before has loaded, so the steps are spread over the work between.
void start_lookahead(turn& run, const kb_name& name);
void advance_lookahead(turn& run);

/// Does the work that comes before `next` is evaluated, such as the left operand of an operator.
/// Meanwhile the lookup of the parameter that `next` names, if it names one, goes ahead in steps.
template <class Work>
auto looking_ahead(turn& run, const expr& next, Work work) {
    const auto* reference = next.as<ex::c_var>();
    if (!reference)
        return work();
    start_lookahead(run, reference->name);
    const auto done = scope_exit([&run] { run.lookaheads.pop_back(); });
    return work();
}

/// While the result lives, the value of a parameter is being found. Its definition, which is needed
/// when there is no value, starts to load along with the value; when it is found, the latest
/// lookahead takes a step.
[[nodiscard]] inline auto prefetch_lookup(turn& run, const name_key& key) {
    run.state.kb.parameters.prefetch(key);
    return scope_exit([&run] { advance_lookahead(run); });
}

/// The rules of a parameter are about to be tried: they start to load with their operands, which
/// lie apart in memory and are all read as soon as the first rule is evaluated. The latest
/// lookahead takes a step.
void prefetch_rules(turn& run, const par_def& definition);

} // namespace zolt
