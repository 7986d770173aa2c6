#pragma once

#include "engine/call_arguments.h"
#include "language/builtins.h"

namespace zolt {

/// The arithmetic and certainty-factor functions, given as many arguments as they take. Fails for
/// any other function, for illegal arguments and for a result that no value can hold.
[[nodiscard]] maybe_value number_function(builtin_function function,
                                          const call_arguments& arguments);

} // namespace zolt
