#include "platform/rt/stack.h"

#include <limits>
#include <pthread.h>

namespace zolt {
namespace {

std::uintptr_t current_frame() {
    // Not the address of a local: the address sanitizer keeps those elsewhere.
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

std::uintptr_t thread_stack_end() {
    // For want of /proc the system may not tell. Half of the usual size is a safe guess.
    constexpr std::size_t guessed_size = std::size_t{4} << 20U;
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return current_frame() - guessed_size;
    void* lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    return reinterpret_cast<std::uintptr_t>(lowest);
}

// The lowest address of the stack that runs now: the thread's own, unless an `rt_running_stack`
// names another.
std::uintptr_t& running_stack_end() {
    thread_local std::uintptr_t end = thread_stack_end();
    return end;
}

} // namespace

std::size_t rt_stack_left() {
    const std::uintptr_t end = running_stack_end();
    const std::uintptr_t frame = current_frame();
    return frame >= end ? frame - end : std::numeric_limits<std::size_t>::max();
}

rt_running_stack::rt_running_stack(const void* lowest) : outer_end_(running_stack_end()) {
    running_stack_end() = reinterpret_cast<std::uintptr_t>(lowest);
}

rt_running_stack::~rt_running_stack() {
    running_stack_end() = outer_end_;
}

} // namespace zolt
