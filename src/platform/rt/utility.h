#pragma once

#include <utility>

namespace zolt {

/// Makes one visitor for std::visit out of several lambdas.
template <class... Cases>
struct overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
overloaded(Cases...) -> overloaded<Cases...>;

/// Starts to load the memory at an address into the cache, and changes nothing else. A load that
/// misses the cache takes as long as hundreds of instructions, and loads started together overlap.
inline void rt_prefetch(const void* address) {
    __builtin_prefetch(address);
}

/// Runs an action when the scope ends, however it ends.
template <class Action>
class [[nodiscard]] scope_exit {
public:
    explicit scope_exit(Action action) : action_(std::move(action)) {}
    scope_exit(const scope_exit&) = delete;
    scope_exit& operator=(const scope_exit&) = delete;
    ~scope_exit() { action_(); }

private:
    Action action_;
};

} // namespace zolt
