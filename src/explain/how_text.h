#pragma once

#include "store/knowledge.h"

namespace zolt {

/// A parameter's value and where it came from. Fails when there is no value, or when the question
/// or the rule that gave it has been deleted since.
[[nodiscard]] std::optional<std::string> how_text(const knowledge& store, std::string_view name);

} // namespace zolt
