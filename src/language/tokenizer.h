#pragma once

#include "store/config_facts.h"
#include "store/expr.h"

namespace zolt {

struct pos_token {
    token kind = token::eof;
    src_pos position = 0;
    std::string_view text; ///< Of an identifier or a string.
    double number = 0;     ///< Of an integer or a real.
};

/// The tokens of a text, closed by `eof` just after the last of them. They point into the text and
/// the table. Throws `parse_error` at a faulty comment, string, number or character.
std::vector<pos_token> tokenize(const config_facts& config, std::string_view text);

/// The keyword that a text begins with, after blanks and comments. Nothing else in it need be
/// sound.
[[nodiscard]] std::optional<token> leading_keyword(const config_facts& config,
                                                   std::string_view text);

} // namespace zolt
