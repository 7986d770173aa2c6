#pragma once

// Expressions as the explanations word them. A picture has no words, and is passed over.

#include "store/knowledge.h"

namespace zolt {

/// Parameters appear by their descriptors, and connectives by their message texts.
std::string expr_text(const knowledge& store, const expr& whole);

/// Arguments, or the parts of a text rule, with commas between them.
std::string expr_items_text(const knowledge& store, std::span<const expr> items);

/// An explanation, question or advice with the current values, without blanks at its ends. Nothing
/// is evaluated, so a function call appears as the call.
std::string quoted_text(const knowledge& store, std::span<const expr> items);

} // namespace zolt
