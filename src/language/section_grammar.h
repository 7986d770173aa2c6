#pragma once

#include "language/token_stream.h"
#include "store/definitions.h"

namespace zolt {

struct parsed_section {
    section heading; ///< Without its source text.
    std::vector<paragraph> paragraphs;
};

/// "section" name [":"] [title] statement {statement}, up to the end of the text.
[[nodiscard]] std::optional<parsed_section> parse_section(token_stream& tokens);

} // namespace zolt
