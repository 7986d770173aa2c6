#pragma once

// Every answer runs the knowledge base again from its start. These records let such a run pass what
// has been done before without evaluating or executing it again.

#include "engine/advice_book.h"

#include <unordered_map>

namespace zolt {

struct paragraph_record {
    /// Whether the condition was true, once it has been evaluated.
    std::optional<bool> applies;

    /// Statements run in their order, so those that are done are the first ones.
    std::size_t statements_done = 0;

    bool finished = false;
    std::optional<advice_book::page> advice;
};

/// A section as one paragraph calls it. Names count as they are written, letter case included.
struct section_call {
    kb_name caller;
    stmt_no paragraph = 0;
    kb_name section;

    bool operator==(const section_call&) const = default;

    struct hash {
        std::size_t operator()(const section_call& call) const {
            const std::hash<kb_name> of_name;
            return (of_name(call.caller) * 31 + static_cast<std::size_t>(call.paragraph)) * 31 +
                   of_name(call.section);
        }
    };
};

/// For each call, the records of the section's paragraphs in the order of their numbers.
using run_records =
    std::unordered_map<section_call, std::vector<paragraph_record>, section_call::hash>;

} // namespace zolt
