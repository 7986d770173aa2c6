#pragma once

#include "platform/wl/types.h"

namespace zolt {

/// Places each new child window a step further right and down than the last one.
class child_cascade {
public:
    /// Counts one more child window and gives its place.
    rct child_window_rect();

    /// Counts a child window that has closed.
    void win_count_dec();

private:
    int win_count_ = 0;
};

} // namespace zolt
