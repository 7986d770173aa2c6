#pragma once

#include "store/expr.h"

namespace zolt {

/// The first error in the text of an object. Inside the parser it is thrown, since nothing after it
/// counts; `parse_object` hands it out as a value.
struct parse_error {
    src_pos position = 0;
    std::string message;

    bool operator==(const parse_error&) const = default;
};

} // namespace zolt
