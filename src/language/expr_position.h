#pragma once

// Operators have no position of their own: an error in one is shown at its first operand.

#include "store/expr.h"

#include <optional>

namespace zolt {

/// The first operand of the first operand, and so on, down to what is no operator. A picture counts
/// as none.
const expr& first_operand(const expr& whole);

/// The position of the `first_operand`. A picture and a line break have none.
[[nodiscard]] std::optional<src_pos> expr_position(const expr& whole);

} // namespace zolt
