/*
 * Builds expression trees from the leaves up on a stack. A prefix wraps the top tree, a binary
 * operator waits with its left operand until the top two trees are joined, and a call takes a run
 * of trees off the top as its arguments. Each entry carries its depth, which is checked before a
 * larger node is built.
 */
#include "language/tree_stack.h"

#include "language/builtin_names.h"

namespace zolt {
namespace {

// Enough for most expressions, which then need one allocation.
constexpr std::size_t usual_height = 4;

expr binary_node(boxed<expr> left, token kind, boxed<expr> right) {
    switch (kind) {
    case token::or_:
        return {ex::or_{std::move(left), std::move(right)}};
    case token::and_:
        return {ex::and_{std::move(left), std::move(right)}};
    case token::plus:
        return {ex::plus{std::move(left), std::move(right)}};
    case token::minus:
        return {ex::minus{std::move(left), std::move(right)}};
    case token::mult:
        return {ex::mult{std::move(left), std::move(right)}};
    case token::div:
        return {ex::div{std::move(left), std::move(right)}};
    default:
        // Any kind not listed above becomes a relation that keeps the kind, so only binary
        // operators may be passed.
        return {ex::rel{std::move(left), kind, std::move(right)}};
    }
}

expr prefix_node(token kind, boxed<expr> operand) {
    if (kind == token::not_)
        return {ex::not_{std::move(operand)}};
    if (kind == token::image)
        return {ex::c_pic{std::move(operand)}};
    // What is neither of the two kinds above is taken for a minus sign.
    return {ex::monmin{std::move(operand)}};
}

expr leaf_node(const pos_token& leaf) {
    switch (leaf.kind) {
    case token::id:
        return {ex::c_var{kb_name(leaf.text), leaf.position}};
    case token::s:
        return {ex::c_str{std::string(leaf.text), leaf.position}};
    case token::int_:
        // Nothing is lost in the cast, as the tokenizer makes `int_` tokens from 16-bit values
        // only.
        return {ex::c_int{static_cast<std::int16_t>(leaf.number), leaf.position}};
    case token::float_:
        return {ex::c_float{leaf.number, leaf.position}};
    case token::true_:
        return {ex::c_bool{truth::true_, leaf.position}};
    case token::false_:
        return {ex::c_bool{truth::false_, leaf.position}};
    default:
        return {ex::c_bool{truth::unknown, leaf.position}};
    }
}

} // namespace

tree_stack::tree_stack(const token_stream& tokens) : tokens_(tokens) {
    trees_.reserve(usual_height);
}

void tree_stack::push_leaf(const pos_token& leaf) {
    trees_.push_back({leaf_node(leaf)});
}

void tree_stack::push_call(const pos_token& name, std::size_t first_argument) {
    // A call is one deeper than its deepest argument: depths 1 and 3 give 4, and no arguments give
    // 1.
    int depth = 1;
    for (std::size_t i = first_argument; i < trees_.size(); ++i)
        depth = std::max(depth, trees_[i].depth + 1);
    limit_depth(depth);
    ex::c_func call{resolve_function_name(tokens_.config(), name), name.position,
                    pop_from(first_argument)};
    trees_.push_back({{std::move(call)}, depth});
}

void tree_stack::apply_prefix(token prefix) {
    tree& last = trees_.back();
    limit_depth(++last.depth);
    last.root = prefix_node(prefix, std::move(last.root));
}

// Needs two trees. The result takes the place of the left one, with depths 2 and 1 giving 3.
void tree_stack::join_last_two() {
    tree& left = trees_[trees_.size() - 2];
    tree& right = trees_.back();
    left.depth = std::max(left.depth, right.depth) + 1;
    limit_depth(left.depth);
    left.root = binary_node(std::move(left.root), left.followed_by, std::move(right.root));
    trees_.pop_back();
}

expr tree_stack::pop() {
    expr last = std::move(trees_.back().root);
    trees_.pop_back();
    return last;
}

// The arguments keep the order in which they were pushed.
expr_list tree_stack::pop_from(std::size_t first) {
    expr_list popped;
    popped.reserve(trees_.size() - first);
    for (std::size_t i = first; i < trees_.size(); ++i)
        popped.push_back(std::move(trees_[i].root));
    drop_from(first);
    return popped;
}

void tree_stack::drop_from(std::size_t first) {
    // `first` must not exceed the size, or empty trees would be added.
    trees_.resize(first);
}

void tree_stack::limit_depth(int depth) const {
    if (depth > max_expr_depth)
        tokens_.fail("pars_error");
}

} // namespace zolt
