/*
 * Small text helpers that return new strings and leave the caller's text alone. Those that walk
 * through a text cut the finished part off the front of their view, so each position found counts
 * from what is left.
 */
#include "store/strings.h"

#include "platform/rt/text.h"

#include <algorithm>

namespace zolt {

std::string trim_blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // With two blanks before "a b" and one after, first is 2 and the last non-blank is at 4, which
    // gives a length of 3.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string strip_cr(std::string text) {
    std::erase(text, '\r');
    return text;
}

std::string replace_char(std::string_view text, char wanted, std::string_view replacement) {
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    for (std::size_t end = 0; (end = text.find(wanted)) != std::string_view::npos;) {
        result.append(text.substr(0, end)).append(replacement);
        text.remove_prefix(end + 1);
    }
    result += text;
    return result;
}

std::string with_line_breaks(std::string_view text, std::string_view line_break) {
    std::string result;
    for (std::size_t end = 0; (end = text.find('\n')) != std::string_view::npos;) {
        // A carriage return right before the line feed belongs to the break and is left out, so
        // both forms of break come out alike.
        result.append(text.substr(0, text.substr(0, end).ends_with('\r') ? end - 1 : end));
        result.append(line_break);
        text.remove_prefix(end + 1);
    }
    result += text;
    return result;
}

std::vector<std::string> split_at_semicolon(std::string_view text) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t size = pieces.emplace_back(text.substr(0, text.find(';'))).size();
        // The minimum covers a last piece with no semicolon after it. "a;;b;" gives "a", an empty
        // piece and "b".
        text.remove_prefix(std::min(size + 1, text.size()));
    }
    return pieces;
}

std::vector<std::string> sort_unique_strings(std::vector<std::string> strings) {
    // Sorting comes first because unique drops only equal neighbours.
    std::ranges::sort(strings);
    strings.erase(std::unique(strings.begin(), strings.end()), strings.end());
    return strings;
}

std::string file_name_part(std::string_view path) {
    // A knowledge base may name its files with backslashes.
    return rt_upper(path.substr(path.find_last_of("/\\") + 1));
}

} // namespace zolt
