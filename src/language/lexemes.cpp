/*
 * Cuts raw text into blanks, comments, names, numbers and single characters without giving them a
 * meaning. The public functions shorten the caller's view from the front, and the text of a lexeme
 * points into the same bytes, so nothing is copied. The size helpers only measure; take_bytes then
 * removes what they measured. Blanks and comments must be gone before take_lexeme is called, or
 * their first character comes out as a lexeme.
 */
#include "language/lexemes.h"

#include "platform/rt/text.h"

#include <charconv>
#include <cstdint>

namespace zolt {
namespace {

// Some editors end a file with this character.
constexpr char control_z = 26;

bool is_blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == control_z;
}

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_decimal(char c) {
    return c >= '0' && c <= '9';
}

bool is_octal(char c) {
    return c >= '0' && c <= '7';
}

bool is_hexadecimal(char c) {
    return is_decimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// The byte at an index; beyond the end, one that belongs to no class.
char at(std::string_view text, std::size_t index) {
    return index < text.size() ? text[index] : '\0';
}

/// Where the run of such bytes that begins at `index` ends.
template <class Test>
std::size_t end_of_run(std::string_view text, std::size_t index, Test test) {
    // The test has to refuse the 0 that `at` gives past the end, or the loop would not stop there.
    while (test(at(text, index)))
        ++index;
    return index;
}

/// The bytes of the letter at an index; 0 when there is none.
std::size_t letter_size(std::string_view text, std::size_t index) {
    if (static_cast<unsigned char>(at(text, index)) < 0x80)
        return is_ascii_letter(at(text, index)) ? 1 : 0;
    std::string_view rest = text.substr(index);
    // rt_take_char shortens `rest` by one character, so the difference in size is that character's
    // length in bytes.
    return rt_is_letter(rt_take_char(rest)) ? text.size() - index - rest.size() : 0;
}

std::size_t name_size(std::string_view text) {
    std::size_t end = 0;
    // Each round takes a letter and the digits and underscores after it, so a name cannot begin
    // with either of those: "a_1b" is taken as "a_1" and "b", while "_a" gives 0.
    while (const std::size_t letter = letter_size(text, end))
        end = end_of_run(text, end + letter, [](char c) { return is_decimal(c) || c == '_'; });
    return end;
}

bool fits_32_bits(std::string_view digits) {
    std::uint32_t value = 0;
    return std::from_chars(digits.begin(), digits.end(), value).ec == std::errc{};
}

std::size_t decimal_size(std::string_view text) {
    const std::size_t whole = end_of_run(text, 0, is_decimal);
    const bool has_fraction = at(text, whole) == '.' && is_decimal(at(text, whole + 1));
    const std::size_t mantissa = has_fraction ? end_of_run(text, whole + 1, is_decimal) : whole;
    if (at(text, mantissa) != 'e' && at(text, mantissa) != 'E')
        return mantissa;

    const char sign = at(text, mantissa + 1);
    const std::size_t exponent = mantissa + (sign == '+' || sign == '-' ? 2 : 1);
    const std::size_t end = end_of_run(text, exponent, is_decimal);
    // After a fraction even a bare "e" belongs to the number, but 1e+3 is a sum with a name in it.
    if (has_fraction)
        return end;
    // 1e3 and 1e-3 are taken whole, and 1e+3 stops after the 1. 5000000000e+3 is taken whole
    // again, because its digits do not fit 32 bits. A bare 1e also stops after the 1, as no digit
    // follows.
    const bool is_sum = sign == '+' && fits_32_bits(text.substr(0, whole));
    return end > exponent && !is_sum ? end : whole;
}

std::size_t number_size(std::string_view text) {
    const char base = text.front() == '0' ? at(text, 1) : '\0';
    // A prefix counts only with a digit after it: "0x1F" has size 4, but "0x" alone falls through
    // to the decimal case, which takes just the 0.
    if ((base == 'x' || base == 'X') && is_hexadecimal(at(text, 2)))
        return end_of_run(text, 2, is_hexadecimal);
    if ((base == 'o' || base == 'O') && is_octal(at(text, 2)))
        return end_of_run(text, 2, is_octal);
    return decimal_size(text);
}

std::string_view take_bytes(std::string_view& text, std::size_t count) {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

} // namespace

void skip_blanks(std::string_view& text) {
    text.remove_prefix(end_of_run(text, 0, is_blank));
}

comment_form take_comment(std::string_view& text) {
    // The search starts behind the opening mark, so the star of the opening cannot also serve as
    // the star of the closing mark.
    const std::size_t close = text.find("*/", 2);
    if (close == std::string_view::npos) {
        text.remove_prefix(text.size());
        return comment_form::unterminated;
    }
    const bool nested = take_bytes(text, close + 2).find("/*", 2) != std::string_view::npos;
    return nested ? comment_form::nested : comment_form::sound;
}

lexeme take_lexeme(std::string_view& text) {
    if (is_decimal(text.front()))
        return {lexeme_form::number, take_bytes(text, number_size(text))};
    if (const std::size_t size = name_size(text))
        return {lexeme_form::name, take_bytes(text, size)};
    std::string_view rest = text;
    rt_take_char(rest);
    return {lexeme_form::character, take_bytes(text, text.size() - rest.size())};
}

} // namespace zolt
