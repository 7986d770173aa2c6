#pragma once

// Texts are UTF-8. Lengths, cuts and positions count characters, never bytes.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace zolt {

/// Takes the first character off a text that is not empty. A byte that is not part of a valid
/// sequence comes back as U+FFFD.
char32_t rt_take_char(std::string_view& text);
void rt_append_char(std::string& text, char32_t character);

std::size_t rt_length(std::string_view text);

/// At most `count` characters from the one at `first`, counted from 0; empty beyond the end.
std::string_view rt_substr(std::string_view text, std::size_t first,
                           std::size_t count = std::string_view::npos);

/// Letters include the accented ones and those of other alphabets.
bool rt_is_letter(char32_t character);
constexpr bool rt_is_digit(char32_t character) {
    return character >= '0' && character <= '9';
}

std::string rt_upper(std::string_view text);
std::string rt_lower(std::string_view text);
bool rt_equal_nocase(std::string_view a, std::string_view b);

/// Hash and equality for containers keyed by a name, whatever its letter case.
struct rt_nocase_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};
struct rt_nocase_equal {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return a == b || rt_equal_nocase(a, b);
    }
};

/// Skips white space and takes one token off the text: a number, a name (a letter, then letters,
/// digits and underscores) or any one other character. Empty at the end of the text.
std::string_view rt_str_next_token(std::string_view& text);

/// Fills the "%" placeholders from left to right. Surplus values are dropped and surplus
/// placeholders stay, since the user's definition file may have any number of them. The values of a
/// braced list are worked out in order, so texts looked up for it report what they lack in order.
std::string rt_fill(std::string_view format, std::initializer_list<std::string_view> values);

/// `rt_fill` for texts and whole numbers.
template <class... Values>
std::string rt_format(std::string_view format, const Values&... values) {
    [[maybe_unused]] const auto text_of = []<class Value>(const Value& value) {
        if constexpr (std::is_integral_v<Value>)
            return std::to_string(value);
        else
            return std::string_view(value);
    };
    return rt_fill(format, {std::string_view(text_of(values))...});
}

} // namespace zolt
