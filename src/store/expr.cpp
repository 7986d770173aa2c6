#include "store/expr.h"

namespace zolt {

// Defined here because the records and `expr` hold each other.
bool ex::rel::operator==(const rel&) const = default;
bool ex::c_func::operator==(const c_func&) const = default;
bool expr::operator==(const expr&) const = default;

} // namespace zolt
