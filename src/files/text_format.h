#pragma once

// The text knowledge base: the texts of the title, the parameters and the sections, as blocks
// between delimiter lines. The line end before a delimiter line belongs to it and not to the block,
// so every text is read back exactly as it was written.

#include "language/parse_error.h"
#include "store/config_facts.h"
#include "store/kb_facts.h"

namespace zolt {

/// A block that does not parse. The position of the error is within its text.
struct faulty_block {
    object_kind kind;
    std::string text;
    parse_error error;
};

/// Defines the objects of a text from `rt_read_text`, up to the first faulty block if there is one.
[[nodiscard]] std::optional<faulty_block> read_text_kb(kb_facts& kb, const config_facts& config,
                                                       std::string_view text);

/// An object that would come back as something else, or not at all.
struct unwritable_object {
    object_kind kind;
    kb_name name;
    /// The line of its text that would be read as a delimiter; empty when instead the whole text
    /// would be taken for another kind of object.
    std::string line;
};

/// The title, then the parameters and the sections in the order of their names.
[[nodiscard]] std::variant<std::string, unwritable_object>
write_text_kb(const kb_facts& kb, const config_facts& config);

} // namespace zolt
