/*
 * Prefetches the memory that evaluating a parameter will read: its table slot, its definition, its
 * rules and their operands. The latest entry of run.lookaheads is a small state machine that
 * start_lookahead creates and advance_lookahead moves by one step per call. The steps must keep
 * their order, as each follows a pointer that the one before has requested.
 */
#include "engine/lookahead.h"

namespace zolt {
namespace {

void prefetch_operands(const expr& expression) {
    std::visit(
        [](const auto& node) {
            // The tests are made at compile time for each node type. Taking the address of the
            // dereferenced operand names its memory without reading it.
            if constexpr (requires { node.left; })
                rt_prefetch(&*node.left);
            if constexpr (requires { node.right; })
                rt_prefetch(&*node.right);
            if constexpr (requires { node.operand; })
                rt_prefetch(&*node.operand);
        },
        expression.node);
}

void prefetch_rule_operands(const rule_item& rule) {
    std::visit(
        [](const auto& held) {
            if constexpr (requires { held.condition; })
                prefetch_operands(held.condition);
            // Only a value that is itself an expression has operands to load; rules that hold
            // another type of value are passed over.
            if constexpr (requires {
                              { held.value } -> std::same_as<const expr&>;
                          })
                prefetch_operands(held.value);
        },
        rule.node);
}

// The rules of texts and categories are seldom large, and their values seldom computed.
std::span<const rule_item> expression_rules(const par_def& definition) {
    if (const auto* fact = std::get_if<def::fact>(&definition))
        return rules_of(*fact);
    if (const auto* number = std::get_if<def::number>(&definition))
        return number->rules;
    return {};
}

void prefetch_rules(const par_def& definition) {
    for (const rule_item& rule : expression_rules(definition))
        prefetch_rule_operands(rule);
}

} // namespace

void prefetch_rules(turn& run, const par_def& definition) {
    prefetch_rules(definition);
    advance_lookahead(run);
}

void start_lookahead(turn& run, const kb_name& name) {
    const lookahead& added = run.lookaheads.emplace_back(name_key(name));
    run.state.kb.values.prefetch(added.key);
    run.state.kb.parameters.prefetch(added.key);
}

void advance_lookahead(turn& run) {
    if (run.lookaheads.empty())
        return;
    // Only the innermost lookahead moves; outer ones wait until it has been popped.
    lookahead& next = run.lookaheads.back();
    switch (next.step) {
    case lookahead_step::slot:
        // A name without a parameter leaves this null, and the later steps then do nothing but
        // count on to done.
        next.parameter = run.state.kb.parameters.peek(next.key);
        if (next.parameter) {
            rt_prefetch(next.parameter);
            rt_prefetch(&next.parameter->definition);
        }
        next.step = lookahead_step::definition;
        return;
    case lookahead_step::definition:
        if (next.parameter) {
            for (const rule_item& rule : expression_rules(next.parameter->definition))
                rt_prefetch(&rule);
        }
        next.step = lookahead_step::rules;
        return;
    case lookahead_step::rules:
        if (next.parameter)
            prefetch_rules(next.parameter->definition);
        next.step = lookahead_step::done;
        return;
    case lookahead_step::done:
        return;
    }
}

} // namespace zolt
