#include "language/expression_grammar.h"

#include "language/tree_stack.h"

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

/// Each production says whether it has left its tree on the stack.
class expression_parser {
public:
    explicit expression_parser(token_stream& tokens) : tokens_(tokens), trees_(tokens) {}

    tree_stack& trees() { return trees_; }

    [[nodiscard]] bool expression() {
        const std::size_t first = trees_.size();
        while (!ends_quietly.contains(tokens_.next().kind) && unary("pars_a2")) {
            const level next = level_of(tokens_.next().kind);
            while (trees_.size() > first + 1 && level_of(trees_.waiting_operator()) >= next)
                trees_.join_last_two();
            if (next == level::none)
                return true;
            trees_.follow_with(tokens_.take_any_token().kind);
            if (next >= level::sum)
                tokens_.expect_one_of(expression_start, "pars_exp");
        }
        return false;
    }

    [[nodiscard]] bool unary(msg_key expected) {
        tokens_.expect_one_of(operand_start, expected);
        if (++nesting_ > max_expr_depth)
            tokens_.fail("pars_error");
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

private:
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
                trees_.push_leaf(head);
            return true;
        }
    }

    bool prefixed(token prefix, msg_key expected) {
        if (!unary(expected))
            return false;
        trees_.apply_prefix(prefix);
        return true;
    }

    /// A name before "(" need not be a function: in `if ok (do a, do b)` it is a parameter, which
    /// shows when no arguments follow. "chain" is the one action that would be an error there.
    bool call(const pos_token& name) {
        const std::size_t after_name = tokens_.mark();
        const std::size_t first = trees_.size();
        if (!tokens_.take_token(token::lpar))
            return false;
        if (!tokens_.at(token::chain) && arguments()) {
            trees_.push_call(name, first);
            return true;
        }
        tokens_.back_to(after_name);
        trees_.drop_from(first);
        return false;
    }

    token_stream& tokens_;
    tree_stack trees_;

    /// Parentheses leave no node, so the depth of the trees does not bound the recursion.
    int nesting_ = 0;
};

} // namespace

std::optional<expr> parse_expr(token_stream& tokens) {
    expression_parser parser(tokens);
    return parser.expression() ? std::optional(parser.trees().pop()) : std::nullopt;
}

std::optional<expr> parse_unary(token_stream& tokens, msg_key expected) {
    expression_parser parser(tokens);
    return parser.unary(expected) ? std::optional(parser.trees().pop()) : std::nullopt;
}

std::optional<expr_list> parse_args(token_stream& tokens) {
    expression_parser parser(tokens);
    return parser.arguments() ? std::optional(parser.trees().pop_from(0)) : std::nullopt;
}

} // namespace zolt
