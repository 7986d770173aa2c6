#pragma once

// The operators on values. Each fails, without a report, for values that it does not take.

#include "engine/numbers.h"
#include "store/knowledge.h"

namespace zolt {

/// For `plus`, `minus`, `mult`, `div` and the six relations. A division by zero is reported and
/// gives 0.
[[nodiscard]] maybe_value operator_value(const reports& report, token operation,
                                         const kb_value& left, const kb_value& right);

[[nodiscard]] maybe_value not_value(const kb_value& operand);

} // namespace zolt
