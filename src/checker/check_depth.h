#pragma once

#include <stdexcept>

namespace zolt {

/// How many sections and parameters the walk may be inside at once. A chain of a thousand passes,
/// and the 3 KB that each level takes in a sanitized build stay well within a stack of 8 MB.
inline constexpr int max_check_depth = 1500;

struct check_too_deep : std::runtime_error {
    check_too_deep() : runtime_error("the check is nested too deeply") {}
};

/// Counts one level of the walk while it lives. Throws `check_too_deep` beyond the limit.
class [[nodiscard]] depth_guard {
public:
    explicit depth_guard(int& depth) : depth_(depth) {
        if (depth_ == max_check_depth)
            throw check_too_deep();
        ++depth_;
    }
    depth_guard(const depth_guard&) = delete;
    depth_guard& operator=(const depth_guard&) = delete;
    ~depth_guard() { --depth_; }

private:
    int& depth_;
};

} // namespace zolt
