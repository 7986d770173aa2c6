#include "checker/expression_check.h"

#include "checker/check_depth.h"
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

bool names_a_parameter(const expr_list& arguments) {
    return arguments.size() == 1 && arguments.front().as<ex::c_var>();
}

expression_check::expression_check(const kb_facts& kb, const config_facts& config, int& depth)
    : kb_(kb), config_(config), depth_(depth) {
    reached_.reserve(kb.parameters.size());
}

par_type expression_check::check_expr(const error_place& place, const expr& whole,
                                      par_type expected) {
    if (const auto* reference = whole.as<ex::c_var>())
        return check_param_ref(place, reference->name, reference->position, expected);
    if (const auto* call = whole.as<ex::c_func>())
        return check_func_call(place, *call, expected);
    if (const auto* picture = whole.as<ex::c_pic>())
        place.fail(position_in_picture(*picture), config_.msg_text("chck_typeerror"));
    if (const std::optional<typed_constant> constant = as_constant(whole))
        return match_type(place, constant->position, constant->type, expected);
    return check_operator(place, whole);
}

par_type expression_check::check_operator(const error_place& place, const expr& whole) {
    const depth_guard level(depth_);
    if (const auto* relation = whole.as<ex::rel>()) {
        check_expr(place, *relation->right, check_expr(place, *relation->left, par_type::dummy));
        return par_type::fact;
    }
    const typed_operands operands = operands_of(whole);
    if (operands.first)
        check_expr(place, *operands.first, operands.type);
    if (operands.second)
        check_expr(place, *operands.second, operands.type);
    return operands.type;
}

par_type expression_check::check_func_call(const error_place& place, const ex::c_func& call,
                                           par_type expected) {
    const depth_guard level(depth_);
    const function_info* function = function_of(call);
    if (!function)
        place.fail(call.position, config_.msg_text("chck_fnotdef"));
    check_arity(place, call.position, call.arguments, function->arguments);
    match_type(place, call.position, function->result, expected);
    if (function->id != builtin_function::known || !names_a_parameter(call.arguments))
        check_args(place, call.arguments, function->arguments);
    return function->result;
}

void expression_check::check_texts(const error_place& place, const expr_list& items) {
    for (const expr& item : items) {
        if (item.as<ex::c_var>() || item.as<ex::c_func>())
            check_expr(place, item, par_type::dummy);
    }
}

void expression_check::check_arity(const error_place& place, src_pos position,
                                   const expr_list& arguments,
                                   std::span<const par_type> types) const {
    if (arguments.size() != types.size())
        place.fail(position, config_.msg_text("chck_ill_arity") + std::to_string(types.size()));
}

void expression_check::check_args(const error_place& place, const expr_list& arguments,
                                  std::span<const par_type> types) {
    for (std::size_t i = 0; i < arguments.size(); ++i)
        check_expr(place, arguments[i], types[i]);
}

par_type expression_check::match_type(const error_place& place, src_pos position, par_type actual,
                                      par_type expected) const {
    if (expected != par_type::dummy && expected != actual &&
        !(is_text(expected) && is_text(actual)))
        place.fail(position, config_.msg_text("chck_typeerror"));
    return actual;
}

} // namespace zolt
