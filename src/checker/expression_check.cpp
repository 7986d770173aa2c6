/*
 * Type-checks expressions with an explicit stack, pending_, instead of recursing through
 * operators. check_expr and check_call push what is to be tested; check_pending then pops one node
 * at a time, and check_node judges it and leaves its operands on the stack for later rounds. A
 * parameter reference leads through check_param_ref into that parameter's definition, which comes
 * back into check_expr while outer entries still wait, so each call drains the stack just down to
 * its own starting size. The first error throws and leaves the stack and the path half done.
 */
#include "checker/expression_check.h"

#include "language/builtins.h"
#include "language/expr_position.h"
#include "platform/rt/utility.h"

namespace zolt {
namespace {

/// An option has no constant of its own: it is written as a string.
bool is_text(par_type type) {
    return type == par_type::phrase || type == par_type::category;
}

struct typed_constant {
    par_type type;
    src_pos position;
};

std::optional<typed_constant> as_constant(const expr& whole) {
    if (const auto* integer = whole.as<ex::c_int>())
        return typed_constant{par_type::number, integer->position};
    if (const auto* real = whole.as<ex::c_float>())
        return typed_constant{par_type::number, real->position};
    if (const auto* string = whole.as<ex::c_str>())
        return typed_constant{par_type::phrase, string->position};
    if (const auto* boolean = whole.as<ex::c_bool>())
        return typed_constant{par_type::fact, boolean->position};
    return std::nullopt;
}

/// The operands of an arithmetic or logical operator, which have the type of its result.
struct typed_operands {
    par_type type;
    const expr* first = nullptr;
    const expr* second = nullptr;
};

constexpr par_type type_of_operator(token kind) {
    const bool logical = kind == token::and_ || kind == token::or_ || kind == token::not_;
    return logical ? par_type::fact : par_type::number;
}

// check_node and push_operands deal with constants, references, calls, pictures and relations
// before this is reached. A new kind of node would fall into the catch-all and pass as a text
// without operands, so it needs a case of its own here or an earlier test.
typed_operands operands_of(const expr& whole) {
    const overloaded operands{
        []<token Operator>(const ex::binary<Operator>& node) {
            return typed_operands{type_of_operator(Operator), &*node.left, &*node.right};
        },
        []<token Operator>(const ex::unary<Operator>& node) {
            return typed_operands{type_of_operator(Operator), &*node.operand};
        },
        // What is left is the line break, a text without operands.
        [](const auto&) { return typed_operands{par_type::phrase}; },
    };
    return std::visit(operands, whole.node);
}

/// A picture has no position, so it is shown at its argument.
src_pos position_in_picture(const ex::c_pic& picture) {
    const expr* first = &first_operand(*picture.operand);
    // Pictures can be nested, so this goes inward until the operand is something else.
    while (const auto* inner = first->as<ex::c_pic>())
        first = &first_operand(*inner->operand);
    return expr_position(*first).value_or(0);
}

/// A hand-made file may spell a function in capitals.
const function_info* function_of(const ex::c_func& call) {
    const function_info* function = function_signature(call.name);
    return function ? function : function_signature(rt_lower(call.name));
}

} // namespace

// Every parameter number gets a slot that starts as unseen, so the parameter table must not gain
// numbers while this object lives.
expression_check::expression_check(const kb_facts& kb, const config_facts& config, int& depth)
    : kb_(kb), config_(config), depth_(depth), reached_(kb.parameters.numbers()) {}

void expression_check::check_expr(const error_place& place, const expr& whole, par_type expected) {
    pending_.push_back({&whole, expected});
    // The starting index is that of the entry just pushed, which keeps the entries of an outer
    // check untouched below it.
    check_pending(place, pending_.size() - 1);
}

void expression_check::check_texts(const error_place& place, const expr_list& items) {
    for (const expr& item : items) {
        if (item.as<ex::c_var>() || item.as<ex::c_func>())
            check_expr(place, item, par_type::dummy);
    }
}

void expression_check::check_call(const error_place& place, const act::call& call) {
    const procedure_info* procedure = procedure_signature(rt_lower(call.procedure));
    // An unknown procedure is passed over without an error, whereas an unknown function fails in
    // check_func_call.
    if (!procedure)
        return;
    // Has to come before push_args, which reads one type per argument and would run past the end
    // of the types if there were too many arguments.
    check_arity(place, call.position, call.arguments.size(), procedure->arguments.size());
    // A parameter that is only named is neither checked nor counted as used.
    if (procedure->id == builtin_procedure::clear_value && sole_parameter(call.arguments))
        return;
    const std::size_t first = pending_.size();
    push_args(call.arguments, procedure->arguments);
    check_pending(place, first);
}

void expression_check::check_pending(const error_place& place, std::size_t first) {
    while (pending_.size() > first) {
        const std::size_t index = pending_.size() - 1;
        // Copied, because check_node can push more entries and so move the storage of the vector.
        const pending_expr next = pending_[index];
        pending_.pop_back();
        const par_type type = check_node(place, *next.node, next.expected);
        // The right side of a comparison lies directly below the left one, at index - 1. For x = 3
        // with x a number, popping x turns the expected type of the right side from dummy into
        // number before 3 is tested.
        if (next.sets_next_type)
            pending_[index - 1].expected = type;
    }
}

par_type expression_check::check_node(const error_place& place, const expr& whole,
                                      par_type expected) {
    if (const auto* reference = whole.as<ex::c_var>())
        return check_param_ref(place, reference->name, reference->position, expected);
    if (const auto* call = whole.as<ex::c_func>())
        return check_func_call(place, *call, expected);
    // Refused whatever type is expected, dummy included. The throw also keeps a picture from
    // reaching push_operands.
    if (const auto* picture = whole.as<ex::c_pic>())
        place.fail(position_in_picture(*picture), config_.msg_text("chck_typeerror"));
    if (const std::optional<typed_constant> constant = as_constant(whole))
        return match_type(place, constant->position, constant->type, expected);
    return push_operands(whole);
}

par_type expression_check::check_func_call(const error_place& place, const ex::c_func& call,
                                           par_type expected) {
    const function_info* function = function_of(call);
    if (!function)
        place.fail(call.position, config_.msg_text("chck_fnotdef"));
    check_arity(place, call.position, call.arguments.size(), function->arguments.size());
    // When known is given a bare parameter, the argument is not pushed, so this call neither
    // checks the parameter's definition nor makes it count as used.
    if (function->id != builtin_function::known || !sole_parameter(call.arguments))
        push_args(call.arguments, function->arguments);
    return match_type(place, call.position, function->result, expected);
}

par_type expression_check::push_operands(const expr& whole) {
    if (const auto* relation = whole.as<ex::rel>()) {
        // The last entry is taken first, so the left side goes on top: its type must be known
        // before the right side is tested.
        pending_.push_back({&*relation->right, par_type::dummy});
        pending_.push_back({&*relation->left, par_type::dummy, true});
        return par_type::fact;
    }
    const typed_operands operands = operands_of(whole);
    for (const expr* operand : {operands.second, operands.first}) {
        if (operand)
            pending_.push_back({operand, operands.type});
    }
    // The type is given at once, while the operands still wait. In 1 + true the sum counts as a
    // number, and true fails later, when it is popped with number expected.
    return operands.type;
}

void expression_check::push_args(const expr_list& arguments, std::span<const par_type> types) {
    // Pushed backwards, so that the first argument is popped first and errors turn up in reading
    // order.
    for (std::size_t i = arguments.size(); i > 0; --i)
        pending_.push_back({&arguments[i - 1], types[i - 1]});
}

void expression_check::check_arity(const error_place& place, src_pos position, std::size_t count,
                                   std::size_t arity) const {
    if (count != arity)
        place.fail(position, config_.msg_text("chck_ill_arity") + std::to_string(arity));
}

par_type expression_check::match_type(const error_place& place, src_pos position, par_type actual,
                                      par_type expected) const {
    // dummy accepts everything, and phrase and category accept each other. The actual type is
    // returned rather than the expected one, so that a comparison can hand it to its right side.
    if (expected != par_type::dummy && expected != actual &&
        !(is_text(expected) && is_text(actual)))
        place.fail(position, config_.msg_text("chck_typeerror"));
    return actual;
}

} // namespace zolt
