#pragma once

#include "engine/consult_facts.h"
#include "engine/numbers.h"

namespace zolt {

/// The value of a built-in function. An illegal call is reported and gives the empty text; only
/// `min` and `max` of something that is no number fail.
[[nodiscard]] maybe_value call_function(engine_state& state, std::string_view name,
                                        std::span<const kb_value> values);

} // namespace zolt
