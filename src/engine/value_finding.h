#pragma once

#include "engine/numbers.h"
#include "engine/turn.h"

namespace zolt {

/// The stored value of a parameter, or that of its first rule that applies, which is then stored.
/// When there is neither, the question is asked and this fails.
[[nodiscard]] maybe_value find_value(turn& run, const kb_name& name);

} // namespace zolt
