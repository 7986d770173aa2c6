#pragma once

#include <cstddef>

namespace zolt {

/// How many bytes the calling thread's stack can still grow by. Of any other stack, such as a
/// fiber's, the end is not known, and the answer is too large.
std::size_t rt_stack_left();

} // namespace zolt
