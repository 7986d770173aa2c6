/*
 * Reads, cuts, compares and tokenizes UTF-8 text one character at a time. The decoding functions
 * take a view by reference and shorten it from the front, so a caller must test for emptiness
 * before it asks for a character. A broken sequence costs one byte and yields U+FFFD, which keeps
 * loops moving on damaged text.
 */
#include "platform/rt/text.h"

#include <algorithm>
#include <array>

#include <clocale>
#include <cwctype>

namespace zolt {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Names must compare alike for every user, so the user's own locale is never asked.
locale_t unicode_locale() {
    // Made at the first call and kept from then on. The plain C locale stands in where C.UTF-8
    // cannot be had.
    static const locale_t locale = [] { // NOLINT(misc-misplaced-const)
        locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

char32_t upper(char32_t c) {
    if (c < 0x80)
        return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
    return towupper_l(c, unicode_locale());
}

char32_t lower(char32_t c) {
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return towlower_l(c, unicode_locale());
}

char32_t take_sequence(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t size = 2 + (lead >= 0xE0) + (lead >= 0xF0);
    // 0xC0 and 0xC1 could only begin overlong forms. The size is tested because substr quietly
    // shortens its result, and a cut-off sequence would then pass all_of.
    if (lead >= 0xC2 && lead <= 0xF4 && text.size() >= size &&
        std::ranges::all_of(text.substr(1, size - 1), is_continuation)) {
        // Keeps the payload bits of the lead. For E2 82 AC the size is 3 and the mask 0x0F, so c
        // goes from 0x2 to 0x82 to 0x20AC.
        char32_t c = lead & (0x7FU >> size);
        for (const char byte : text.substr(1, size - 1))
            c = c << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
        // Indexed by size: E0 80 80 has the right shape but decodes to 0, below 0x800, and is
        // refused.
        constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
        if (c >= smallest[size] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) {
            text.remove_prefix(size);
            return c;
        }
    }
    text.remove_prefix(1);
    return replacement_character;
}

// Goes through the upper case, so that letters with two small forms (the Greek sigma) meet.
char32_t take_folded(std::string_view& text) {
    const char32_t c = rt_take_char(text);
    return c < 0x80 ? lower(c) : lower(upper(c));
}

std::string map_characters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty())
        rt_append_char(result, map(rt_take_char(text)));
    return result;
}

template <class Test>
void skip_while(std::string_view& text, Test test) {
    // The copy runs one character ahead, and text follows only after the test has passed, so the
    // first refused character stays in text.
    for (std::string_view rest = text; !rest.empty() && test(rt_take_char(rest));)
        text = rest;
}

} // namespace

char32_t rt_take_char(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead >= 0x80)
        return take_sequence(text);
    text.remove_prefix(1);
    return lead;
}

void rt_append_char(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int trailing = 1 + (character >= 0x800) + (character >= 0x10000);
    // For 0x20AC trailing is 2: 0xFF80 >> 2 ends in 0xE0, and with the top bits 0x2 the cast keeps
    // 0xE2.
    text += static_cast<char>((0xFF80U >> trailing) | (character >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i)
        text += static_cast<char>(0x80U | ((character >> (6 * i)) & 0x3FU));
}

std::size_t rt_length(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, is_continuation));
}

std::string_view rt_substr(std::string_view text, std::size_t first, std::size_t count) {
    const auto after = [](std::string_view rest, std::size_t characters) {
        // A character takes at least one byte, so such a count reaches the end without decoding;
        // npos goes this way.
        if (characters >= rest.size())
            return rest.substr(rest.size());
        for (; characters > 0 && !rest.empty(); --characters)
            rt_take_char(rest);
        return rest;
    };
    text = after(text, first);
    return text.substr(0, text.size() - after(text, count).size());
}

bool rt_is_letter(char32_t character) {
    if (character < 0x80)
        return lower(character) >= 'a' && lower(character) <= 'z';
    return iswalpha_l(character, unicode_locale()) != 0;
}

std::string rt_upper(std::string_view text) {
    return map_characters(text, upper);
}

std::string rt_lower(std::string_view text) {
    return map_characters(text, lower);
}

bool rt_equal_nocase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        if (take_folded(a) != take_folded(b))
            return false;
    }
    return a.empty() && b.empty();
}

// Folds as rt_equal_nocase does, since names that compare equal must hash alike. Overflow just
// wraps.
std::size_t rt_nocase_hash::operator()(std::string_view text) const {
    std::size_t hash = 0;
    while (!text.empty())
        hash = hash * 131 + take_folded(text);
    return hash;
}

std::string_view rt_str_next_token(std::string_view& text) {
    skip_while(text, [](char32_t c) { return c <= ' '; });
    if (text.empty())
        return text;

    const std::string_view start = text;
    const char32_t first = rt_take_char(text);
    if (rt_is_digit(first)) {
        skip_while(text, rt_is_digit);
        // A point belongs to the number only before a digit: "3.5" is one token, "3." gives "3"
        // and then ".".
        if (text.size() > 1 && text[0] == '.' && rt_is_digit(text[1])) {
            text.remove_prefix(1);
            skip_while(text, rt_is_digit);
        }
    } else if (rt_is_letter(first)) {
        skip_while(text, [](char32_t c) { return rt_is_letter(c) || rt_is_digit(c) || c == '_'; });
    }
    return start.substr(0, start.size() - text.size());
}

std::string rt_fill(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string result;
    for (const std::string_view value : values) {
        // The search goes on behind the last mark, so a "%" inside a value is never filled.
        const std::size_t mark = format.find('%');
        if (mark == std::string_view::npos)
            break;
        result.append(format.substr(0, mark)).append(value);
        format.remove_prefix(mark + 1);
    }
    return result.append(format);
}

} // namespace zolt
