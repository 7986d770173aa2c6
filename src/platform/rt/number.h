#pragma once

// Numbers as text, the same in every locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

/// A real as files hold it: eleven significant digits, as in 3.1415926536, 0.001 and 1.E+09.
std::string rt_real_text(double value);

/// A real as C's "%g" gives it: six significant digits, as in 3.14159 and 1e+06.
std::string rt_short_real_text(double value);

/// Takes an integer off the front of a text: an optional "-", then decimal digits, or hexadecimal
/// ones after "0x", or octal ones after "0o". Leaves the text alone when it fails.
[[nodiscard]] std::optional<std::int64_t> rt_take_integer(std::string_view& text);

/// Takes a finite real in the usual decimal notation off the front of a text. Leaves the text alone
/// when it fails.
[[nodiscard]] std::optional<double> rt_take_real(std::string_view& text);

/// The number that a whole text spells, blanks around it aside.
[[nodiscard]] std::optional<std::int16_t> rt_text_to_integer(std::string_view text);
[[nodiscard]] std::optional<double> rt_text_to_real(std::string_view text);

} // namespace zolt
