#pragma once

#include "language/token_stream.h"

namespace zolt {

/// An expression that has the form of a truth value. Any parameter and any function will do: their
/// types are the checker's business.
[[nodiscard]] std::optional<expr> parse_boolean_expr(token_stream& tokens);

} // namespace zolt
