#pragma once

// The texts that list the knowledge base and the values of the consultation, sorted by name. One
// that is too big to be shown fails after an error box.

#include "store/knowledge.h"

namespace zolt {

struct listing {
    std::string text;

    /// Of the column of names, each of which is followed by a tab; in characters.
    int width = 0;

    bool operator==(const listing&) const = default;
};

[[nodiscard]] std::optional<listing> param_list_text(knowledge store);
[[nodiscard]] std::optional<listing> value_list_text(knowledge store);
[[nodiscard]] std::optional<listing> section_list_text(knowledge store);

/// The title, the sections and the parameters as they were written, each kind under a heading.
[[nodiscard]] std::optional<listing> kb_list_text(knowledge store);

} // namespace zolt
