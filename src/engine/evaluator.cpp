/*
 * Evaluates expressions and renders texts by walking their trees. eval_expr visits a node and
 * picks an evaluate overload: leaves are handled directly, while operators and calls go through
 * the generic one, which checks the stack, heeds a pending stop and reports a failure. An empty
 * result means no value, be it for a type error or because a question was opened, and the
 * operators around it fail with it. Texts take their parts through part_text, which evaluates only
 * parameters and calls.
 */
#include "engine/evaluator.h"

#include "checker/type_tests.h"
#include "engine/functions.h"
#include "engine/lookahead.h"
#include "engine/operators.h"
#include "engine/value_finding.h"
#include "language/builtins.h"
#include "store/strings.h"
#include "store/value_texts.h"

namespace zolt {
namespace {

maybe_value operands_value(turn& run, const expr& left, token operation, const expr& right) {
    // The left operand may have parameters of its own to derive.
    const maybe_value a = looking_ahead(run, right, [&] { return eval_expr(run, left); });
    // The right operand is not evaluated then, as its value could not be used yet.
    if (!a)
        return std::nullopt;
    const maybe_value b = eval_expr(run, right);
    if (!b)
        return std::nullopt;
    return operator_value(run.state.report, operation, *a, *b);
}

template <token Operator>
maybe_value compute(turn& run, const ex::binary<Operator>& node) {
    return operands_value(run, *node.left, Operator, *node.right);
}

maybe_value compute(turn& run, const ex::rel& node) {
    return operands_value(run, *node.left, node.relation, *node.right);
}

maybe_value compute(turn& run, const ex::and_& node) {
    const maybe_value left = eval_expr(run, *node.left);
    if (!left)
        return std::nullopt;
    // Unknown on the left already decides as false: `unknown and true` is false without a look at
    // the right, whereas `true and unknown` gives the right operand's unknown.
    if (is_truth(*left, truth::false_) || is_truth(*left, truth::unknown))
        return truth::false_;
    return eval_expr(run, *node.right);
}

maybe_value compute(turn& run, const ex::or_& node) {
    const maybe_value left = eval_expr(run, *node.left);
    if (!left)
        return std::nullopt;
    // Only true decides here; `unknown or false` gives false, the value of the right operand.
    if (is_truth(*left, truth::true_))
        return truth::true_;
    return eval_expr(run, *node.right);
}

maybe_value compute(turn& run, const ex::not_& node) {
    const maybe_value operand = eval_expr(run, *node.operand);
    return operand ? not_value(*operand) : std::nullopt;
}

maybe_value compute(turn& run, const ex::monmin& node) {
    // A negated 3 is computed as 0 - 3, so the operand is held to the rules of subtraction.
    static const expr zero{ex::c_int{}};
    return operands_value(run, zero, token::minus, *node.operand);
}

// A picture has no value in an expression, only a place in a text.
maybe_value compute(turn&, const ex::c_pic&) {
    return std::nullopt;
}

maybe_value function_value(turn& run, const ex::c_func& call) {
    const auto arguments = eval_expr_list(run, call.arguments);
    return arguments ? call_function(run.state, call.name, *arguments) : std::nullopt;
}

maybe_value compute(turn& run, const ex::c_func& call) {
    // Evaluating the argument could derive the parameter or ask for it, so a plain reference is
    // only looked up among the values.
    const kb_name* parameter = call.name == "known" ? sole_parameter(call.arguments) : nullptr;
    if (parameter)
        return truth_value(run.state.kb.values.find(*parameter) != nullptr);
    return function_value(run, call);
}

// For an operator or call that gives no value. Nothing is reported while a question dialog is open,
// also from a run that Continue started under it: the user is busy with that question.
void report_failure(const turn& run) {
    if (!run.stop_pending() && !run.state.host.question_dialog_open())
        report_type_error(run.state);
}

template <class Operation>
maybe_value evaluate(turn& run, const Operation& node) {
    run.check_stack();
    // Once a stop is pending nothing more is computed, and the operators further out fail in turn
    // without a report.
    maybe_value value = run.stop_pending() ? std::nullopt : compute(run, node);
    if (!value)
        report_failure(run);
    return value;
}

template <class Value>
maybe_value evaluate(turn&, const ex::constant<Value>& node) {
    return node.value;
}

// A line break in the constant is the one that a text rule writes, which is what the text's value
// holds. Its own form is kept, as the files and the editor show it.
maybe_value evaluate(turn&, const ex::c_str& node) {
    return text_value(node.value);
}

maybe_value evaluate(turn& run, const ex::c_bool& node) {
    if (node.value != truth::unsolveable)
        return node.value;
    report_failure(run);
    return std::nullopt;
}

maybe_value evaluate(turn& run, const ex::c_var& node) {
    return find_value(run, node.name);
}

maybe_value evaluate(turn&, const ex::nl&) {
    return std::string(value_line_break);
}

const std::string* picture_name(const expr& part) {
    const auto* picture = part.as<ex::c_pic>();
    const auto* name = picture ? picture->operand->as<ex::c_str>() : nullptr;
    return name ? &name->value : nullptr;
}

std::string_view line_break_of(text_form form) {
    return form == text_form::value ? value_line_break : "\n";
}

// The parts that need nothing evaluated.
std::optional<std::string> fixed_text(const expr& part, text_form form) {
    const std::string_view line_break = line_break_of(form);
    if (part.as<ex::nl>())
        return std::string(line_break);
    if (const auto* literal = part.as<ex::c_str>())
        return with_line_breaks(literal->value, line_break);
    // render_text has a single string to fill, so a picture `map` appears there as `picmap`;
    // render_text_parts takes such pictures out before they get here.
    if (const std::string* name = picture_name(part))
        return "pic" + *name;
    return std::nullopt;
}

std::optional<std::string> part_text(turn& run, const expr& part, text_form form) {
    const auto* reference = part.as<ex::c_var>();
    const auto* call = part.as<ex::c_func>();
    if (!reference && !call)
        return fixed_text(part, form);

    const maybe_value value = call ? function_value(run, *call) : find_value(run, reference->name);
    if (!value)
        return std::nullopt;
    // The value found above only shows that there is one. The text is looked up by name, because a
    // category is displayed by its option's text and not by the option's name.
    if (reference && form == text_form::display)
        return param_value_text(run.state.kb, run.state.config, reference->name);
    // A value's line breaks count as those written in the text itself. One that a text rule made
    // holds its carriage return already, which must not be doubled when the value is passed on.
    return with_line_breaks(value_text(run.state.config, *value), line_break_of(form));
}

} // namespace

maybe_value eval_expr(turn& run, const expr& expression) {
    return std::visit([&](const auto& node) { return evaluate(run, node); }, expression.node);
}

std::optional<std::vector<kb_value>> eval_expr_list(turn& run, const expr_list& expressions) {
    std::vector<kb_value> values;
    for (const expr& expression : expressions) {
        maybe_value value = eval_expr(run, expression);
        // The first failure ends the list, so the expressions after it open no question of their
        // own.
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

std::optional<std::string> render_text(turn& run, const expr_list& text, text_form form) {
    const auto goal = run.pursue([&] { return why::phrase{text}; });
    std::string result;
    for (const expr& part : text) {
        const auto piece = part_text(run, part, form);
        // A piece may come back although a stop is pending; the text is then dropped whole rather
        // than returned in part.
        if (!piece || run.stop_pending())
            return std::nullopt;
        result += *piece;
    }
    // The display text of a parameter skips the line break conversion in part_text, so a break
    // inside it may still bring its carriage return.
    if (form == text_form::display)
        std::erase(result, '\r');
    return result;
}

std::optional<advice_parts> render_text_parts(turn& run, const expr_list& text) {
    advice_parts parts;
    for (const expr& part : text) {
        if (const std::string* name = picture_name(part)) {
            // A picture keeps the texts around it apart: `see `, a picture and ` now` give three
            // parts, while two texts in a row are joined into one.
            append_part(parts, {part_kind::picture, *name});
            continue;
        }
        auto piece = part_text(run, part, text_form::display);
        if (!piece || run.stop_pending())
            return std::nullopt;
        append_part(parts, {part_kind::text, strip_cr(std::move(*piece))});
    }
    return parts;
}

} // namespace zolt
