#pragma once

#include "checker/check_error.h"
#include "store/knowledge.h"

namespace zolt {

/// The walk found no error.
struct check_passed {
    /// A line for each object that is never used and each option without its section, or else
    /// "No errors found".
    std::string report;

    bool operator==(const check_passed&) const = default;
};

/// The check did not pass, and a box has already said why.
struct check_abandoned {
    bool operator==(const check_abandoned&) const = default;
};

using check_result = std::variant<check_passed, check_error, check_abandoned>;

/// Checks all that can be reached from section "start", and sets `checkstatus`. Showing the report
/// or the error is left to the caller.
[[nodiscard]] check_result check_kb(knowledge store);

} // namespace zolt
