/*
 * Reads the system clock and splits it into local hours, minutes and seconds.
 */
#include "platform/rt/clock.h"

#include <ctime>

namespace zolt {

rt_time rt_time_of_day() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace zolt
