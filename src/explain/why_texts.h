#pragma once

// Why a question is asked, and why an advice was given.

#include "engine/why.h"
#include "store/knowledge.h"

namespace zolt {

/// The objective, then a sentence for each goal that has one.
std::string why_question_text(const knowledge& store, const vars& asked, const why_path& goals);

/// Whether the advice and all the calls that led to it stand under no condition. A call of the
/// section that a parameter names stands under the condition that the parameter has that value.
bool always_applies(const kb_facts& kb, const sect_trace& trace);

/// The conditions of the advice and of the calls, up to the first paragraph that exists no longer.
std::string trace_reasons(const knowledge& store, const sect_trace& trace);

} // namespace zolt
