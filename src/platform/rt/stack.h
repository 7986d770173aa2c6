#pragma once

#include <cstddef>
#include <cstdint>

namespace zolt {

/// How many bytes the stack that runs the caller can still grow by. That is the thread's own stack,
/// unless an `rt_running_stack` names another.
std::size_t rt_stack_left();

/// For code that runs a stack of its own making on the calling thread: while this lives,
/// `rt_stack_left` measures that stack, whose lowest address it is given. Of such a stack the
/// system knows no end, so without it the answer would be too large. Make it just before switching
/// to that stack, and let it end when the switch has come back.
class rt_running_stack {
public:
    explicit rt_running_stack(const void* lowest);
    ~rt_running_stack();

    rt_running_stack(const rt_running_stack&) = delete;
    rt_running_stack& operator=(const rt_running_stack&) = delete;

private:
    std::uintptr_t outer_end_;
};

} // namespace zolt
