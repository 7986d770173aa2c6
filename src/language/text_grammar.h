#pragma once

// Texts: runs of strings, line breaks ("&"), parameters, function calls and pictures. A text ends
// at the first token that is none of these; one that begins with a period is empty.

#include "language/token_stream.h"

namespace zolt {

[[nodiscard]] std::optional<expr_list> parse_text(token_stream& tokens);

/// A text without pictures: after a question, "picture" begins the picture field.
[[nodiscard]] std::optional<expr_list> parse_question_text(token_stream& tokens);

} // namespace zolt
