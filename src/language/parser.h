#pragma once

// The way into the knowledge-base language. Nothing here shows anything.

#include "language/parse_error.h"
#include "store/config_facts.h"
#include "store/kb_facts.h"

namespace zolt {

/// Stores the object that the text defines in place of the one of the same name, and gives its name
/// as written. After an error the old definition still stands.
///
/// Carriage returns are dropped first. Any text is a title, and its name is empty.
[[nodiscard]] std::variant<kb_name, parse_error>
parse_object(kb_facts& kb, const config_facts& config, object_kind kind, std::string text);

/// Whether a text begins, after blanks and comments, with the keyword of a parameter or that of a
/// section. Fails when it does neither, as a title does.
[[nodiscard]] std::optional<object_kind> declared_kind(const config_facts& config,
                                                       std::string_view text);

} // namespace zolt
