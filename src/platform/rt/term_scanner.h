#pragma once

// The smallest pieces of saved-facts text, read and written. See term.h for whole terms.

#include "platform/rt/error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

/// Deeper records are refused, so that no file can exhaust the stack of whatever walks them.
inline constexpr int rt_max_term_depth = 2600;

struct rt_block {
    std::vector<std::uint8_t> bytes;
};

void rt_write_string(std::string& out, std::string_view text);
void rt_write_character(std::string& out, char32_t character);
void rt_write_block(std::string& out, const rt_block& block);

/// Walks a text of facts line by line. Whatever cannot be read raises `rt_error` with its position.
class rt_term_scanner {
public:
    /// The text must hold no carriage returns, as it comes from `rt_read_text`.
    explicit rt_term_scanner(std::string_view text) : text_(text), unread_(text) {}

    /// Goes on to the next line once the current one was read to its end. Fails at the end of
    /// the text.
    [[nodiscard]] bool next_line();

    /// Passes over the rest of the line, which a note may fill. Another fact there is a fault:
    /// facts run together, as in a file whose lines end in bare carriage returns, would be lost.
    void end_line();

    std::string read_string();
    char32_t read_character();
    std::int64_t read_integer(std::int64_t lowest, std::int64_t highest);
    double read_real();
    rt_block read_block();

    /// Reads any well-formed term, of whatever record type, and keeps nothing of it.
    void skip_term();

    /// The name of an alternative, which stays unread until `enter` or `skip`.
    std::string_view peek_name();
    void skip(std::string_view name) { line_.remove_prefix(name.size()); }

    /// Read the name and "(" of a record with fields, and its ")".
    void enter(std::string_view name);
    void leave();

    [[nodiscard]] bool accept(char mark);
    void expect(char mark, rt_code otherwise);
    [[noreturn]] void fault(rt_code code) const;

private:
    void skip_blanks();
    void skip_number();
    void skip_list();

    std::string_view text_;
    std::string_view unread_;
    std::string_view line_;
    int depth_ = 0;
};

} // namespace zolt
