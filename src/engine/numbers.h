#pragma once

// Between the two kinds of number that a value can be.

#include "platform/rt/number.h"
#include "store/kb_value.h"

#include <cmath>
#include <utility>

namespace zolt {

/// The value of something that can fail.
using maybe_value = std::optional<kb_value>;

inline kb_value truth_value(bool holds) {
    return holds ? truth::true_ : truth::false_;
}

inline bool is_truth(const kb_value& value, truth wanted) {
    const auto* held = std::get_if<truth>(&value);
    return held && *held == wanted;
}

[[nodiscard]] inline std::optional<double> value_to_real(const kb_value& value) {
    if (const auto* integer = std::get_if<std::int16_t>(&value))
        return *integer;
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    return std::nullopt;
}

/// A real counts when it is shown as an integer, so that a rounding error does no harm.
[[nodiscard]] inline std::optional<std::int16_t> value_to_integer(const kb_value& value) {
    if (const auto* integer = std::get_if<std::int16_t>(&value))
        return *integer;
    if (const auto* real = std::get_if<double>(&value))
        return rt_text_to_integer(rt_short_real_text(*real));
    return std::nullopt;
}

/// An integer where it fits the language's 16 bits, otherwise a real.
inline kb_value whole_value(std::int64_t number) {
    if (std::in_range<std::int16_t>(number))
        return static_cast<std::int16_t>(number);
    return static_cast<double>(number);
}

/// No value is infinite or not a number.
[[nodiscard]] inline maybe_value real_value(double number) {
    return std::isfinite(number) ? maybe_value(number) : std::nullopt;
}

} // namespace zolt
