/*
 * Computes the binary operators and logical negation on values. operator_value handles the four
 * arithmetic tokens and passes any other to relation_value, which first checks that the operands
 * can be compared. The six relations rest on two primitives, equal and greater.
 */
#include "engine/operators.h"

#include "checker/type_tests.h"

namespace zolt {
namespace {

template <class Operation>
maybe_value arithmetic(const kb_value& left, const kb_value& right, Operation operation) {
    const auto* whole_left = std::get_if<std::int16_t>(&left);
    const auto* whole_right = std::get_if<std::int16_t>(&right);
    // Two integers are computed in int, which holds any sum, difference or product of 16-bit
    // numbers: 200 * 200 gives 40000, which whole_value returns as a real because it passes 32767.
    // A mixed pair gives a real even when the result is whole.
    if (whole_left && whole_right)
        return whole_value(operation(*whole_left, *whole_right));
    const auto a = value_to_real(left);
    const auto b = value_to_real(right);
    return a && b ? real_value(operation(*a, *b)) : std::nullopt;
}

maybe_value divide_values(const reports& report, const kb_value& left, const kb_value& right) {
    const auto a = value_to_real(left);
    const auto b = value_to_real(right);
    if (!a || !b)
        return std::nullopt;
    // The quotient is a real even for two integers: 6 / 2 gives 3.0.
    if (*b != 0)
        return real_value(*a / *b);
    report.error_box_key("div_zero_err");
    return 0.0;
}

// The two below take compatible values. Letter case counts for order, but not for equality.
bool equal(const kb_value& left, const kb_value& right) {
    if (const auto* text = std::get_if<std::string>(&left))
        return rt_equal_nocase(*text, std::get<std::string>(right));
    if (std::holds_alternative<truth>(left))
        return left == right;
    return value_to_real(left) == value_to_real(right);
}

bool greater(const kb_value& a, const kb_value& b) {
    if (std::holds_alternative<std::string>(a))
        return a > b;
    if (std::holds_alternative<truth>(a))
        return a < b; // true > false > unknown, which is the order of their declaration
    return value_to_real(a) > value_to_real(b);
}

maybe_value relation_value(token relation, const kb_value& a, const kb_value& b) {
    // This has to come first: equal takes text out of the right operand without testing for it,
    // and std::get throws if there is none.
    if (!compatible_values(a, b))
        return std::nullopt;
    switch (relation) {
    case token::eq:
        return truth_value(equal(a, b));
    case token::ne:
        return truth_value(!equal(a, b));
    case token::gt:
        return truth_value(greater(a, b));
    case token::lt:
        return truth_value(greater(b, a));
    case token::ge:
        // At least means not less, so 3 and 3 pass because greater is false for them.
        return truth_value(!greater(b, a));
    case token::le:
        return truth_value(!greater(a, b));
    default:
        return std::nullopt;
    }
}

} // namespace

maybe_value operator_value(const reports& report, token operation, const kb_value& left,
                           const kb_value& right) {
    switch (operation) {
    case token::plus:
        return arithmetic(left, right, std::plus());
    case token::minus:
        return arithmetic(left, right, std::minus());
    case token::mult:
        return arithmetic(left, right, std::multiplies());
    case token::div:
        return divide_values(report, left, right);
    default:
        return relation_value(operation, left, right);
    }
}

maybe_value not_value(const kb_value& operand) {
    if (!value_fits_type(par_type::fact, operand))
        return std::nullopt;
    // Unknown stays unknown, while true and false change places.
    return is_truth(operand, truth::unknown) ? operand
                                             : truth_value(is_truth(operand, truth::false_));
}

} // namespace zolt
