#pragma once

#include "engine/call_arguments.h"
#include "language/builtins.h"

namespace zolt {

/// The functions that take or make texts. Fails for any other function and for illegal arguments.
[[nodiscard]] maybe_value text_function(const knowledge& store, builtin_function function,
                                        const call_arguments& arguments);

} // namespace zolt
