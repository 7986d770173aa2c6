/*
 * Finds the place in the source that stands for an expression, by stepping down through first
 * operands: `not a and b` leads to `a`.
 */
#include "language/expr_position.h"

namespace zolt {

const expr& first_operand(const expr& whole) {
    // A node with a `left` is followed without being listed, but a new prefix operator must be
    // named here, or the walk stops at it.
    const auto operand_of = []<class Node>(const Node& node) -> const expr* {
        if constexpr (requires { node.left; })
            return &*node.left;
        else if constexpr (std::is_same_v<Node, ex::not_> || std::is_same_v<Node, ex::monmin>)
            return &*node.operand;
        else
            return nullptr;
    };
    const expr* first = &whole;
    while (const expr* inner = std::visit(operand_of, first->node))
        first = inner;
    return *first;
}

std::optional<src_pos> expr_position(const expr& whole) {
    const auto position_of = [](const auto& node) -> std::optional<src_pos> {
        if constexpr (requires { node.position; })
            return node.position;
        else
            return std::nullopt;
    };
    return std::visit(position_of, first_operand(whole).node);
}

} // namespace zolt
