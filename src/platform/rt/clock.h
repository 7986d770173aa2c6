#pragma once

namespace zolt {

struct rt_time {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// In the user's time zone.
rt_time rt_time_of_day();

} // namespace zolt
