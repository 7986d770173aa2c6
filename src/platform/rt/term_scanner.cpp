/*
 * Writes the basic pieces of saved facts and reads them back by eating the front of the current
 * line. Each line is cut from the unread text only after the one before it has been closed. A
 * fault throws, with a position worked out from where the remaining line begins inside the whole
 * text. Records and skipped lists share one depth count, which goes up on entry and down on exit.
 */
#include "platform/rt/term_scanner.h"

#include "platform/rt/number.h"
#include "platform/rt/text.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace zolt {
namespace {

// Faster than find_first_of, which searches the set anew for every character.
template <char... Marks>
std::size_t length_before(std::string_view text) {
    // When no mark is found this is the length of the whole text, which callers compare against to
    // notice the end.
    const auto* mark = std::ranges::find_if(text, [](char c) { return ((c == Marks) || ...); });
    return static_cast<std::size_t>(mark - text.begin());
}

bool is_name_character(char c) {
    return c == '_' || rt_is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The names of alternatives begin with a letter or an underscore, as the writer gives them.
bool starts_record(std::string_view text) {
    // "rule(" counts as the start of a record, while a note such as "see (3)" does not, because of
    // its blank.
    const std::size_t name = length_before<'('>(text);
    return name > 0 && name < text.size() && !rt_is_digit(text.front()) &&
           std::ranges::all_of(text.substr(0, name), is_name_character);
}

} // namespace

void rt_write_string(std::string& out, std::string_view text) {
    out += '"';
    while (true) {
        // Each round copies the plain stretch, then escapes the one mark after it. A line break
        // becomes a backslash and an n, which keeps a fact on a single line.
        const std::size_t plain = length_before<'\n', '"', '\\'>(text);
        out.append(text.substr(0, plain));
        if (plain == text.size())
            break;
        out += '\\';
        out += text[plain] == '\n' ? 'n' : text[plain];
        text.remove_prefix(plain + 1);
    }
    out += '"';
}

// A quote or backslash needs no escape: the reader takes one character first and only then looks
// for the closing quote.
void rt_write_character(std::string& out, char32_t character) {
    out += '\'';
    if (character == '\n')
        out += "\\n";
    else if (character == 0)
        out += "\\0";
    else
        rt_append_char(out, character);
    out += '\'';
}

void rt_write_block(std::string& out, const rt_block& block) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    out += "$[";
    for (const std::uint8_t& byte : block.bytes) {
        if (&byte != block.bytes.data())
            out += ',';
        // Two digits for each byte, high half first: 26 is 1 * 16 + 10 and becomes 1A.
        out += {digits[byte / 16], digits[byte % 16]};
    }
    out += ']';
}

bool rt_term_scanner::next_line() {
    // The old line must be checked before it is replaced. On the first call it is empty and
    // passes.
    end_line();
    if (unread_.empty())
        return false;
    line_ = unread_.substr(0, unread_.find('\n'));
    // The last line may lack its line break, and then there is one character less to remove.
    unread_.remove_prefix(std::min(line_.size() + 1, unread_.size()));
    return true;
}

void rt_term_scanner::end_line() {
    line_.remove_prefix(std::min(line_.find_first_not_of(" \t"), line_.size()));
    // The check comes before the line is cleared, since a fault takes its position from it.
    if (starts_record(line_))
        fault(rt_code::fact_follows);
    line_ = {};
}

std::string rt_term_scanner::read_string() {
    expect('"', rt_code::string_expected);
    std::string text;
    while (true) {
        const std::size_t plain = length_before<'"', '\\'>(line_);
        text.append(line_.substr(0, plain));
        line_.remove_prefix(plain);
        // A string cannot run on into the next line, so a missing closing quote is noticed here.
        if (line_.empty())
            fault(rt_code::string_expected);
        const char mark = line_.front();
        line_.remove_prefix(1);
        if (mark == '"')
            return text;

        constexpr std::string_view escapes = "nr\\\"";
        constexpr std::string_view meanings = "\n\r\\\"";
        const std::size_t escape = line_.empty() ? std::string_view::npos : escapes.find(line_[0]);
        // A backslash before any other character stands for itself. That character stays unread
        // and is copied by the next round, so \d gives both characters.
        if (escape == std::string_view::npos) {
            text += '\\';
        } else {
            text += meanings[escape];
            line_.remove_prefix(1);
        }
    }
}

char32_t rt_term_scanner::read_character() {
    expect('\'', rt_code::character_expected);
    // The closing quote is part of each spelling, so a lone backslash between quotes is not taken
    // for the start of an escape.
    for (const auto& [spelling, character] :
         {std::pair{"\\n'", U'\n'}, std::pair{"\\r'", U'\r'}, std::pair{"\\0'", U'\0'}}) {
        if (line_.starts_with(spelling)) {
            skip(spelling);
            return character;
        }
    }
    const char32_t character = line_.empty() ? 0 : rt_take_char(line_);
    if (character == 0 || !line_.starts_with('\''))
        fault(rt_code::character_expected);
    line_.remove_prefix(1);
    return character;
}

std::int64_t rt_term_scanner::read_integer(std::int64_t lowest, std::int64_t highest) {
    skip_blanks();
    // Reads from a copy, so that a number out of range stays unread and the fault points to its
    // start. For a 16-bit field, 40000 is refused this way.
    std::string_view rest = line_;
    const auto number = rt_take_integer(rest);
    if (!number || *number < lowest || *number > highest)
        fault(rt_code::integer_expected);
    line_ = rest;
    return *number;
}

double rt_term_scanner::read_real() {
    skip_blanks();
    const auto number = rt_take_real(line_);
    if (!number)
        fault(rt_code::real_expected);
    return *number;
}

rt_block rt_term_scanner::read_block() {
    expect('$', rt_code::block_expected);
    expect('[', rt_code::bracket_expected);
    rt_block block;
    do {
        skip_blanks();
        const std::string_view digits = line_.substr(0, 2);
        std::uint8_t byte = 0;
        // Exactly two hexadecimal digits must be used up; for "F," the conversion stops after one
        // and the byte is refused.
        if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() != 2)
            fault(rt_code::integer_expected);
        skip(digits);
        block.bytes.push_back(byte);
    } while (accept(','));
    expect(']', rt_code::bracket_expected);
    return block;
}

// The first character decides the kind of term, and nested terms come back here through lists and
// record fields.
void rt_term_scanner::skip_term() {
    skip_blanks();
    const char first = line_.empty() ? '\0' : line_.front();
    if (first == '"') {
        std::ignore = read_string();
    } else if (first == '\'') {
        std::ignore = read_character();
    } else if (first == '$') {
        std::ignore = read_block();
    } else if (first == '[') {
        skip_list();
    } else if (rt_is_digit(first) || first == '-' || first == '+' || first == '.') {
        skip_number();
    } else {
        const std::string_view name = peek_name();
        // A peeked name runs up to the next mark whatever it contains, so blanks and other stray
        // characters must be refused here.
        if (name.empty() || !std::ranges::all_of(name, is_name_character))
            fault(rt_code::unknown_name);
        // Enumeration values and records without fields are written as a bare name, with no
        // brackets to enter.
        if (!line_.substr(name.size()).starts_with('(')) {
            skip(name);
            return;
        }
        enter(name);
        do
            skip_term();
        while (accept(','));
        leave();
    }
}

// Whichever of the two readings takes more: an integer may be hexadecimal, a real has a fraction.
void rt_term_scanner::skip_number() {
    // Both readings start at the same place, and the one that leaves less wins. For 2.5 the
    // integer stops at the point and leaves .5, so the real is taken; for 0x1F the integer is.
    std::string_view as_integer = line_;
    std::string_view as_real = line_;
    const bool integer = rt_take_integer(as_integer).has_value();
    const bool real = rt_take_real(as_real).has_value();
    if (!integer && !real)
        fault(rt_code::real_expected);
    line_ = !real || (integer && as_integer.size() < as_real.size()) ? as_integer : as_real;
}

void rt_term_scanner::skip_list() {
    // A list holds no name to enter, but nests as deeply.
    if (++depth_ > rt_max_term_depth)
        fault(rt_code::nested_too_deeply);
    expect('[', rt_code::bracket_expected);
    // An empty list is settled first, because a "]" is no term and would be a fault below.
    if (!accept(']')) {
        do
            skip_term();
        while (accept(','));
        expect(']', rt_code::list_end_expected);
    }
    --depth_;
}

std::string_view rt_term_scanner::peek_name() {
    skip_blanks();
    // The view leads into the scanned text itself, so it stays valid after the name has been
    // skipped.
    return line_.substr(0, length_before<',', '(', ')', ']', '\0'>(line_));
}

void rt_term_scanner::enter(std::string_view name) {
    // Counted before the name is read: 2600 levels pass, and the next one is refused with the
    // position of its name.
    if (++depth_ > rt_max_term_depth)
        fault(rt_code::nested_too_deeply);
    skip(name);
    expect('(', rt_code::fields_expected);
}

void rt_term_scanner::leave() {
    expect(')', rt_code::field_end_expected);
    --depth_;
}

// Blanks are consumed even when the mark is not there; the character after them stays unread.
bool rt_term_scanner::accept(char mark) {
    skip_blanks();
    const bool found = line_.starts_with(mark);
    line_.remove_prefix(found ? 1 : 0);
    return found;
}

void rt_term_scanner::expect(char mark, rt_code otherwise) {
    if (!accept(mark))
        fault(otherwise);
}

void rt_term_scanner::fault(rt_code code) const {
    // Needs `line_` to be a piece of `text_`, so this must not be called once `end_line` has
    // cleared the line.
    const std::string_view before(text_.begin(), line_.begin());
    const auto line_ends = static_cast<std::size_t>(std::ranges::count(before, '\n'));
    // Positions count from 1, and each line break before the place adds one more to what
    // `rt_length` gives.
    throw rt_error(code, rt_length(before) + line_ends + 1);
}

void rt_term_scanner::skip_blanks() {
    // Only spaces may part the pieces of a term; tabs are passed over just at the end of a line.
    while (line_.starts_with(' '))
        line_.remove_prefix(1);
}

} // namespace zolt
