#include "language/condition_grammar.h"

#include "language/expr_position.h"
#include "language/expression_grammar.h"

namespace zolt {
namespace {

/// Where to show the error, when an expression is not boolean.
using fault = std::optional<src_pos>;

fault find_fault(const expr& whole, std::optional<src_pos> start, src_pos blamed);

/// An operand takes the blame itself, unless it has no position.
fault fault_of_operand(const expr& operand, std::optional<src_pos> start, src_pos blamed) {
    return start ? find_fault(operand, start, *start) : blamed;
}

template <token Operator>
fault fault_of_operands(const ex::binary<Operator>& node, std::optional<src_pos> start,
                        src_pos blamed) {
    if (const fault left = fault_of_operand(*node.left, start, blamed))
        return left;
    return fault_of_operand(*node.right, expr_position(*node.right), blamed);
}

/// `start` is the position of the whole and so of its first operand. It is handed down because
/// looking it up at every level of a long chain would take quadratic time.
fault find_fault(const expr& whole, std::optional<src_pos> start, src_pos blamed) {
    if (whole.as<ex::rel>() || whole.as<ex::c_var>() || whole.as<ex::c_bool>() ||
        whole.as<ex::c_func>())
        return std::nullopt;
    if (const auto* node = whole.as<ex::not_>())
        return fault_of_operand(*node->operand, start, blamed);
    if (const auto* node = whole.as<ex::and_>())
        return fault_of_operands(*node, start, blamed);
    if (const auto* node = whole.as<ex::or_>())
        return fault_of_operands(*node, start, blamed);
    return blamed;
}

} // namespace

std::optional<expr> parse_boolean_expr(token_stream& tokens) {
    std::optional<expr> parsed = parse_expr(tokens);
    if (!parsed)
        return std::nullopt;
    if (const fault position = find_fault(*parsed, expr_position(*parsed), tokens.next().position))
        throw parse_error{*position, tokens.config().msg_text("pars_bool")};
    return parsed;
}

} // namespace zolt
