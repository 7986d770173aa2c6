#pragma once

// What a consultation keeps for the two Why explanations. These are copies: what they name may have
// been edited or deleted since.

#include "store/definitions.h"

#include <optional>

namespace zolt {

/// The goals that the engine can be working on.
namespace why {

/// A paragraph: whether it applies, while its condition is tested, then each of its actions.
struct nextnode {
    kb_name section;
    stmt_no paragraph = 0;
    /// The action that runs; the first one while the condition is tested.
    std::size_t action = 0;
    bool operator==(const nextnode&) const = default;
};

/// A condition, the expression of a boolean rule, or the value of a rule with a condition.
struct cond {
    expr condition;
    bool operator==(const cond&) const = default;
};

/// The value of a parameter, by its rules.
struct parm {
    kb_name parameter;
    bool operator==(const parm&) const = default;
};

/// The expression of a number rule.
struct exp {
    expr value;
    bool operator==(const exp&) const = default;
};

/// The text of an advice, a question or a text rule.
struct phrase {
    expr_list text;
    bool operator==(const phrase&) const = default;
};

/// The new value of the parameter that What if has changed.
struct vol {
    kb_name parameter;
    bool operator==(const vol&) const = default;
};

struct assign {
    kb_name parameter;
    expr value;
    bool operator==(const assign&) const = default;
};

} // namespace why

using why_item =
    std::variant<why::nextnode, why::cond, why::parm, why::exp, why::phrase, why::vol, why::assign>;

/// The goals that were open when a question was asked, the innermost first.
using why_path = std::vector<why_item>;

/// A statement that gave advice or called a section.
struct sect_trace_item {
    kb_name section;
    stmt_no paragraph = 0;

    /// Of a `do_section_of`: the parameter whose value named the section that was called.
    std::optional<kb_name> chosen_by;

    bool operator==(const sect_trace_item&) const = default;
};

/// The statement of an advice, then the calls that led to it, the innermost first.
using sect_trace = std::vector<sect_trace_item>;

} // namespace zolt
