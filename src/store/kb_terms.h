#pragma once

// The facts of a knowledge base as saved-facts text, for knowledge-base files and values files.

#include "store/definitions.h"

#include <functional>

namespace zolt {

struct title_fact {
    std::string text;
};

/// A named memory. A values file keeps the name of its knowledge base under `curfname_key`.
struct mem {
    std::string key;
    std::string text;
};
inline constexpr std::string_view curfname_key = "curfname";

/// A fact about the passing state of some run: a status variable, an error position, a trace. The
/// format admits these, but the program never writes one and has no use for what one says.
struct state_fact {};

using kb_fact = std::variant<vars, evalue, paragraph, section, title_fact, mem, state_fact>;

/// Hands `add` each fact of a text from `rt_read_text`. Raises `rt_error` at the first faulty line.
void read_kb_terms(std::string_view text, const std::function<void(kb_fact&&)>& add);

/// Likewise for a values file, where a fact of any other kind is a faulty line.
using value_fact = std::variant<evalue, mem>;
std::vector<value_fact> read_value_terms(std::string_view text);

/// Append one fact as a line.
void write_kb_term(std::string& out, const vars& fact);
void write_kb_term(std::string& out, const evalue& fact);
void write_kb_term(std::string& out, const paragraph& fact);
void write_kb_term(std::string& out, const section& fact);
void write_kb_term(std::string& out, const title_fact& fact);
void write_kb_term(std::string& out, const mem& fact);

} // namespace zolt
