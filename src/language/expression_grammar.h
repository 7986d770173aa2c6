#pragma once

// Expressions. None is deeper than `max_expr_depth`: beyond it lies a syntax error.

#include "language/token_stream.h"

namespace zolt {

inline constexpr token_set expression_start{
    token::true_, token::false_, token::unknown, token::not_,   token::lpar,
    token::minus, token::id,     token::int_,    token::float_, token::s};

/// Gives up where an operand should stand and a comma, a period or a statement does.
[[nodiscard]] std::optional<expr> parse_expr(token_stream& tokens);

/// One operand with its prefixes; `expected` names what is missing when none begins here.
[[nodiscard]] std::optional<expr> parse_unary(token_stream& tokens, msg_key expected);

/// The arguments of a call, from after its "(" to after its ")".
[[nodiscard]] std::optional<expr_list> parse_args(token_stream& tokens);

} // namespace zolt
