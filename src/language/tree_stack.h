#pragma once

#include "language/token_stream.h"

namespace zolt {

/// The trees that the expression grammar has built and not yet made part of a larger one. Holding
/// them here keeps the frames of its recursion small.
///
/// A tree that would be deeper than `max_expr_depth` is a syntax error at the next token.
class tree_stack {
public:
    explicit tree_stack(const token_stream& tokens);

    std::size_t size() const { return trees_.size(); }

    /// A constant or a parameter.
    void push_leaf(const pos_token& leaf);

    /// Makes the trees from `first_argument` on into a call of the function of that name.
    void push_call(const pos_token& name, std::size_t first_argument);

    void apply_prefix(token prefix);

    /// Notes the operator after the last tree, which must wait for its right operand.
    void follow_with(token binary_operator) { trees_.back().followed_by = binary_operator; }

    /// The operator between the last two trees, and the step that applies it.
    token waiting_operator() const { return trees_[trees_.size() - 2].followed_by; }
    void join_last_two();

    expr pop();
    expr_list pop_from(std::size_t first);
    void drop_from(std::size_t first);

private:
    struct tree {
        expr root;
        int depth = 1;
        token followed_by = token::eof;
    };

    void limit_depth(int depth) const;

    const token_stream& tokens_;
    std::vector<tree> trees_;
};

} // namespace zolt
