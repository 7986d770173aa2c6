#pragma once

// The facts file: a knowledge base as the parser left it, one fact on each line.

#include "platform/rt/file.h"
#include "store/kb_facts.h"

namespace zolt {

/// Adds the facts of a text from `rt_read_text`, in its order. Of two facts about one thing the
/// first counts. Raises `rt_error` at the first faulty line.
void read_kb_facts(kb_facts& kb, std::string_view text);

/// The parameters, the sections, their paragraphs and the title; nothing of a consultation.
void write_kb_facts(const kb_facts& kb, const rt_text_sink& sink);

} // namespace zolt
