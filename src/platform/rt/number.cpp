/*
 * Converts numbers to text and back without regard to the locale. Saved reals get up to eleven
 * digits, in fixed or scientific form by their exponent, and shown ones six. The take functions
 * read a number off the front of a text and move the text past it, leaving it untouched on
 * failure; the whole-text functions build on them and allow nothing but blanks around the number.
 */
#include "platform/rt/number.h"

#include "platform/rt/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace zolt {
namespace {

constexpr int saved_digits = 11;
constexpr int shown_digits = 6;
constexpr int smallest_fixed_exponent = -10;
constexpr int largest_fixed_exponent = 8;

// Rounding a larger real to eleven digits would give a number that can no longer be read.
constexpr double largest_saved_real = 1.7976931348e308;

std::string printed(double value, std::chars_format format, int precision) {
    std::array<char, 32> buffer{};
    return {buffer.data(),
            std::to_chars(buffer.begin(), buffer.end(), value, format, precision).ptr};
}

template <class Take>
auto whole_text(std::string_view text, Take take) -> decltype(take(text)) {
    // For a text of blanks the search gives npos, which min turns into the full length; take then
    // sees an empty text and fails.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const auto number = take(text);
    return text.find_first_not_of(' ') == std::string_view::npos ? number : std::nullopt;
}

} // namespace

std::string rt_real_text(double value) {
    // Negative zero ends here too, so it loses its sign.
    if (value == 0 || std::isnan(value))
        return "0";
    const std::string sign = value < 0 ? "-" : "";
    // One digit stands before the point, hence the precision of ten. The min also brings infinity
    // down to a number that can be read back.
    const std::string scientific = printed(std::min(std::abs(value), largest_saved_real),
                                           std::chars_format::scientific, saved_digits - 1);
    const std::size_t mark = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(mark + 1));
    // Taking out the point leaves the bare digits: 1.2345000000e+03 becomes 12345 once the zeros
    // at the end are gone. The first digit is not zero, so at least one remains.
    std::string digits = scientific.substr(0, mark).erase(1, 1);
    digits.erase(digits.find_last_not_of('0') + 1);

    // 1.5e12 has exponent 12, above 8, and gives 1.5E+12.
    if (exponent < smallest_fixed_exponent || exponent > largest_fixed_exponent)
        return sign + digits.insert(1, ".") + "E" + scientific.substr(mark + 1);
    // 0.00125 has exponent -3 and digits 125, so two zeros follow the point.
    if (exponent < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    // 1234.5 has exponent 3, so four of its digits 12345 stand before the point. 1200 has only the
    // digits 12 and is filled up with two zeros below.
    if (digits.size() > whole)
        return sign + digits.insert(whole, ".");
    return sign + digits.append(whole - digits.size(), '0');
}

std::string rt_short_real_text(double value) {
    // Comparing with zero replaces negative zero, which would be printed with its sign.
    return printed(value == 0 ? 0.0 : value, std::chars_format::general, shown_digits);
}

std::optional<std::int64_t> rt_take_integer(std::string_view& text) {
    const bool negative = text.starts_with('-');
    std::string_view digits = text.substr(negative ? 1 : 0);
    int base = 10;
    if (digits.starts_with("0x") || digits.starts_with("0X"))
        base = 16;
    else if (digits.starts_with("0o") || digits.starts_with("0O"))
        base = 8;
    digits.remove_prefix(base == 10 ? 0 : 2);

    // The sign is handled apart, so either sign allows a magnitude up to 4294967295; a larger one
    // fails. An unsigned target also makes a second minus sign an error. -0x1F gives -31.
    std::uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), magnitude, base);
    if (error != std::errc{})
        return std::nullopt;
    text = {end, digits.end()};
    return negative ? -std::int64_t{magnitude} : std::int64_t{magnitude};
}

std::optional<double> rt_take_real(std::string_view& text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
    // from_chars would also accept inf, nan and a minus sign of its own; asking for a digit or a
    // point first keeps them out.
    if (digits.empty() || (!rt_is_digit(digits.front()) && digits.front() != '.'))
        return std::nullopt;

    double magnitude = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), magnitude);
    if (error != std::errc{})
        return std::nullopt;
    text = {end, digits.end()};
    return negative ? -magnitude : magnitude;
}

std::optional<std::int16_t> rt_text_to_integer(std::string_view text) {
    const auto number = whole_text(text, rt_take_integer);
    // The reader accepts 40000, but it does not fit in 16 bits and gives no value.
    if (!number || !std::in_range<std::int16_t>(*number))
        return std::nullopt;
    return static_cast<std::int16_t>(*number);
}

std::optional<double> rt_text_to_real(std::string_view text) {
    return whole_text(text, rt_take_real);
}

} // namespace zolt
