/*
 * Finds the value of a parameter: the stored one if there is one, else the first that its rules
 * give, else by asking the user. `find_value` goes through `value_from_definition` to `try_rules`,
 * which evaluates each rule by the `result_of` overload for its type and stores the first usable
 * result. Goals opened on the way let a question explain why it is asked. A pending stop ends the
 * search at each stage.
 */
#include "engine/value_finding.h"

#include "engine/evaluator.h"
#include "engine/lookahead.h"
#include "engine/questions.h"
#include "store/strings.h"

namespace zolt {
namespace {

// What a rule gives: `unsolveable` when it does not apply, a failure when it cannot be evaluated.

maybe_value result_of(turn& run, const expr& expression) {
    // The goal needs a name: a temporary would close before the evaluation starts. The expression
    // is copied into a Why item when one is made, not here.
    const auto goal = run.pursue([&] { return why::cond{expression}; });
    return eval_expr(run, expression);
}

maybe_value result_of(turn& run, const expr_list& text) {
    const auto rendered = render_text(run, text, text_form::value);
    return rendered ? maybe_value(trim_blanks(*rendered)) : std::nullopt;
}

maybe_value result_of(turn&, const kb_name& option) {
    return rt_upper(option);
}

maybe_value result_of(turn& run, const rule::exp& rule) {
    const auto goal = run.pursue([&] { return why::exp{rule.value}; });
    return eval_expr(run, rule.value);
}

// Passes a rule on to the overload for the type of its value. `rule::exp` and `rule::if_` have
// closer overloads of their own, so a number rule is explained as `why::exp` and a condition is
// tested first.
template <class Rule>
requires requires(Rule rule) {
    rule.value;
}
maybe_value result_of(turn& run, const Rule& rule) {
    return result_of(run, rule.value);
}

template <class Value>
maybe_value result_of(turn& run, const rule::if_<Value>& rule) {
    maybe_value value = result_of(run, rule.condition);
    if (!value)
        return value;
    if (is_truth(*value, truth::true_))
        value = result_of(run, rule.value);
    else
        value.reset();
    // A condition that is not true and a value that fails both end as `unsolveable`, so
    // `try_rules` moves on to the next rule. A condition that itself fails has already returned as
    // a failure.
    if (!value)
        value.emplace(truth::unsolveable);
    return value;
}

// Only a hand-made file has these two among its rules.
maybe_value result_of(turn&, const rule::boolmenu&) {
    return std::nullopt;
}
maybe_value result_of(turn&, const rule::boolfacts&) {
    return std::nullopt;
}

template <class... Rules>
maybe_value rule_result(turn& run, const std::variant<Rules...>& rule) {
    return std::visit([&](const auto& held) { return result_of(run, held); }, rule);
}

maybe_value rule_result(turn& run, const rule_item& rule) {
    return rule_result(run, rule.node);
}

// With neither member set, the search ends without value or question: a stop is pending, or the
// very first rule failed. A failure at a later rule sets `ask`.
struct rules_outcome {
    const evalue* stored = nullptr;
    bool ask = false;
};

const evalue& store_value(turn& run, const vars& parameter, kb_value&& value, std::size_t rule) {
    // Rules are numbered from 1 in the source, so index 0 is stored as rule 1.
    return run.state.kb.values.add_back(
        {parameter.name, std::move(value), source::rule{static_cast<std::int32_t>(rule)}});
}

template <class Rule>
rules_outcome try_rules(turn& run, const vars& parameter, std::span<const Rule> rules) {
    const auto goal = run.pursue([&] { return why::parm{parameter.name}; });
    for (std::size_t i = 0; i < rules.size(); ++i) {
        maybe_value result = rule_result(run, rules[i]);
        // This must come before the result is judged. A stop deep inside a rule can look like a
        // rule that does not apply, and the loop would then try the next one or ask a second
        // question.
        if (run.stop_pending())
            return {};
        // Once a rule has not applied, the user is asked rather than left without a value.
        if (!result)
            return {.ask = i > 0};
        // A false truth value is a result like any other and ends the search; `unsolveable` alone
        // leads to the next rule.
        if (!is_truth(*result, truth::unsolveable))
            return {.stored = &store_value(run, parameter, std::move(*result), i + 1)};
    }
    // Also reached when the parameter has no rules at all.
    return {.ask = true};
}

using zolt::rules_of;

template <class Definition>
auto rules_of(const Definition& definition) {
    return std::span(definition.rules);
}

// Null unless a rule gives a value.
const evalue* value_from_definition(turn& run, const name_key& name) {
    const vars* parameter = run.state.kb.parameters.find(name);
    if (!parameter) {
        run.report_undefined("chck_pnotdef", name.name);
        return nullptr;
    }
    // The level is held until this function returns, so it covers the question too. Opening it can
    // itself make a stop pending, which is why the test follows.
    const auto level = run.nest(nesting::parameter);
    if (run.stop_pending())
        return nullptr;
    prefetch_rules(run, parameter->definition);
    const rules_outcome outcome = std::visit(
        [&](const auto& definition) { return try_rules(run, *parameter, rules_of(definition)); },
        parameter->definition);
    // `try_rules` has closed the goal of this parameter by now, so the open goals are those that
    // led to it.
    if (outcome.ask)
        ask_question(run, *parameter);
    return outcome.stored;
}

} // namespace

maybe_value find_value(turn& run, const kb_name& name) {
    if (run.stop_pending())
        return std::nullopt;
    run.state.facts.cur_vid = name;
    const name_key key(name);
    const auto ahead = prefetch_lookup(run, key);
    const evalue* stored = run.state.kb.values.find(key);
    if (!stored)
        stored = value_from_definition(run, key);
    if (!stored)
        return std::nullopt;
    return stored->value;
}

} // namespace zolt
