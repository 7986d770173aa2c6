#include "language/expression_grammar.h"

#include "language/builtin_names.h"

namespace zolt {
namespace {

constexpr token_set operand_start = expression_start | token_set{token::image};

/// In an operand's place these are no error of the expression's: what encloses it has ended.
constexpr token_set ends_quietly{token::comma,     token::period,       token::if_,  token::advice,
                                 token::call,      token::assign,       token::exit, token::quit,
                                 token::reference, token::reference_par};

/// From the loosest to the tightest. Operators of one level associate to the left.
enum class level { none, or_, and_, relation, sum, term };

level level_of(token kind) {
    switch (kind) {
    case token::or_:
        return level::or_;
    case token::and_:
        return level::and_;
    case token::eq:
    case token::ne:
    case token::lt:
    case token::le:
    case token::gt:
    case token::ge:
        return level::relation;
    case token::plus:
    case token::minus:
        return level::sum;
    case token::mult:
    case token::div:
        return level::term;
    default:
        return level::none;
    }
}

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
        return {ex::rel{std::move(left), kind, std::move(right)}};
    }
}

expr prefix_node(token kind, boxed<expr> operand) {
    if (kind == token::not_)
        return {ex::not_{std::move(operand)}};
    if (kind == token::image)
        return {ex::c_pic{std::move(operand)}};
    return {ex::monmin{std::move(operand)}};
}

expr leaf_node(const pos_token& leaf) {
    switch (leaf.kind) {
    case token::id:
        return {ex::c_var{kb_name(leaf.text), leaf.position}};
    case token::s:
        return {ex::c_str{std::string(leaf.text), leaf.position}};
    case token::int_:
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

/// Each production leaves its tree on a stack and says whether it did, so that the frames of the
/// recursion hold no trees and stay small.
class expression_parser {
public:
    explicit expression_parser(token_stream& tokens) : tokens_(tokens) {
        trees_.reserve(usual_height);
    }

    [[nodiscard]] bool expression() {
        const std::size_t first = trees_.size();
        while (operand()) {
            const level next = level_of(tokens_.next().kind);
            while (trees_.size() > first + 1 && level_of(trees_.rbegin()[1].followed_by) >= next)
                join_last_two();
            if (next == level::none)
                return true;
            trees_.back().followed_by = tokens_.take_any_token().kind;
            if (next >= level::sum)
                tokens_.expect_one_of(expression_start, "pars_exp");
        }
        return false;
    }

    [[nodiscard]] bool unary(msg_key expected) {
        tokens_.expect_one_of(operand_start, expected);
        limit_depth(++nesting_);
        const bool parsed = unary_from(tokens_.take_any_token());
        --nesting_;
        return parsed;
    }

    /// Leaves one tree for each argument.
    [[nodiscard]] bool arguments() {
        if (tokens_.take_token(token::rpar))
            return true;
        while (expression()) {
            if (tokens_.take_token(token::rpar))
                return true;
            tokens_.expect_token(token::comma, "pars_comma");
        }
        return false;
    }

    expr pop() {
        expr last = std::move(trees_.back().root);
        trees_.pop_back();
        return last;
    }

    expr_list pop_from(std::size_t first) {
        expr_list popped;
        popped.reserve(trees_.size() - first);
        for (std::size_t i = first; i < trees_.size(); ++i)
            popped.push_back(std::move(trees_[i].root));
        trees_.resize(first);
        return popped;
    }

private:
    struct tree {
        expr root;
        int depth = 1;
        token followed_by = token::eof; ///< The operator that waits for its right operand.
    };

    static constexpr std::size_t usual_height = 4;

    bool operand() { return !ends_quietly.contains(tokens_.next().kind) && unary("pars_a2"); }

    bool unary_from(const pos_token& head) {
        switch (head.kind) {
        case token::not_:
            return prefixed(head.kind, "pars_argnot");
        case token::image:
            return prefixed(head.kind, "pars_argpic");
        case token::minus:
            return prefixed(head.kind, "pars_argminus");
        case token::lpar:
            if (!expression())
                return false;
            tokens_.expect_token(token::rpar, "pars_rpar");
            return true;
        default:
            if (head.kind != token::id || !call(head))
                push_leaf(head);
            return true;
        }
    }

    bool prefixed(token prefix, msg_key expected) {
        if (!unary(expected))
            return false;
        apply_prefix(prefix);
        return true;
    }

    /// A name before "(" need not be a function: in `if ok (do a, do b)` it is a parameter, which
    /// shows when no arguments follow.
    bool call(const pos_token& name) {
        const std::size_t after_name = tokens_.mark();
        const std::size_t first = trees_.size();
        if (!tokens_.take_token(token::lpar))
            return false;
        if (!tokens_.at(token::chain) && arguments()) {
            push_call(name, first);
            return true;
        }
        tokens_.back_to(after_name);
        trees_.resize(first);
        return false;
    }

    void push_leaf(const pos_token& leaf) { trees_.push_back({leaf_node(leaf)}); }

    void push_call(const pos_token& name, std::size_t first_argument) {
        int depth = 1;
        for (std::size_t i = first_argument; i < trees_.size(); ++i)
            depth = std::max(depth, trees_[i].depth + 1);
        limit_depth(depth);
        ex::c_func node{resolve_function_name(tokens_.config(), name), name.position,
                        pop_from(first_argument)};
        trees_.push_back({{std::move(node)}, depth});
    }

    void apply_prefix(token prefix) {
        tree& last = trees_.back();
        limit_depth(++last.depth);
        last.root = prefix_node(prefix, std::move(last.root));
    }

    void join_last_two() {
        tree& left = trees_.rbegin()[1];
        tree& right = trees_.back();
        left.depth = std::max(left.depth, right.depth) + 1;
        limit_depth(left.depth);
        left.root = binary_node(std::move(left.root), left.followed_by, std::move(right.root));
        trees_.pop_back();
    }

    void limit_depth(int depth) const {
        if (depth > max_expr_depth)
            tokens_.fail("pars_error");
    }

    token_stream& tokens_;
    std::vector<tree> trees_;

    /// Parentheses leave no node, so the depth of the trees does not bound the recursion.
    int nesting_ = 0;
};

} // namespace

std::optional<expr> parse_expr(token_stream& tokens) {
    expression_parser parser(tokens);
    return parser.expression() ? std::optional(parser.pop()) : std::nullopt;
}

std::optional<expr> parse_unary(token_stream& tokens, msg_key expected) {
    expression_parser parser(tokens);
    return parser.unary(expected) ? std::optional(parser.pop()) : std::nullopt;
}

std::optional<expr_list> parse_args(token_stream& tokens) {
    expression_parser parser(tokens);
    return parser.arguments() ? std::optional(parser.pop_from(0)) : std::nullopt;
}

} // namespace zolt
