#pragma once

#include <cstddef>

namespace zolt {

/// How many bytes the calling thread's stack can still grow by.
std::size_t rt_stack_left();

} // namespace zolt
