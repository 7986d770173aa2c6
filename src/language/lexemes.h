#pragma once

// How a text falls into lexemes, before any of them has a meaning.

#include <string_view>

namespace zolt {

/// Takes blanks and line ends off the front of a text.
void skip_blanks(std::string_view& text);

enum class comment_form { sound, nested, unterminated };

/// Takes off the comment that the text begins with; all of the text when it never ends.
comment_form take_comment(std::string_view& text);

enum class lexeme_form { name, number, character };

struct lexeme {
    lexeme_form form;
    std::string_view text;
};

/// Takes a name, a number or else one character off a text that is not empty.
lexeme take_lexeme(std::string_view& text);

} // namespace zolt
