#include "dialogs/child_cascade.h"

#include "platform/wl/task_window.h"

#include <algorithm>

namespace zolt {
namespace {

constexpr int step = 20;
constexpr int top_margin = 5;

} // namespace

rct child_cascade::child_window_rect() {
    const wl_size client = wl_client_area();
    const wl_size size{client.width * 7 / 10, client.height * 7 / 10};
    // Starts again from the corner before a window would open mostly out of sight.
    const int steps = std::max(1, std::min(client.width, client.height) / 2 / step);
    const int left = step * (win_count_++ % steps + 1);
    const int top = left + top_margin;
    return {left, top, left + size.width, top + size.height};
}

void child_cascade::win_count_dec() {
    win_count_ = std::max(1, win_count_ - 1);
}

} // namespace zolt
