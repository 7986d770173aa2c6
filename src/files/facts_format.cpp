/*
 * Turns a text of terms into the facts of a knowledge base and back. In reading, each parsed fact
 * goes to the handler for its type, which moves it into the store unless the place is already
 * taken. In writing, the facts pass one by one through a shared line buffer to the sink.
 */
#include "files/facts_format.h"

#include "platform/rt/utility.h"
#include "store/kb_terms.h"

#include <algorithm>

namespace zolt {
namespace {

template <class Fact>
void add_if_new(fact_table<Fact>& table, Fact fact) {
    if (!table.find(fact.name))
        table.add_back(std::move(fact));
}

} // namespace

void read_kb_facts(kb_facts& kb, std::string_view text) {
    // `mem` and `state_fact` terms are accepted but dropped.
    const overloaded add{
        [&](vars& fact) { add_if_new(kb.parameters, std::move(fact)); },
        [&](section& fact) { add_if_new(kb.sections, std::move(fact)); },
        [&](evalue& fact) { add_if_new(kb.values, std::move(fact)); },
        [&](paragraph& fact) {
            const auto known = kb.paragraphs_of(fact.section);
            // The search needs the paragraphs of a section in ascending order of number. A second
            // paragraph 3 in one section is ignored.
            if (!std::ranges::binary_search(known, fact.number, {}, &paragraph::number))
                kb.add_paragraph(std::move(fact));
        },
        [&](title_fact& fact) {
            if (!kb.title)
                kb.title = std::move(fact.text);
        },
        [](mem&) {},
        [](state_fact&) {},
    };
    read_kb_terms(text, [&](kb_fact&& fact) { std::visit(add, fact); });
}

void write_kb_facts(const kb_facts& kb, const rt_text_sink& sink) {
    std::string line;
    const auto write = [&](const auto& fact) {
        line.clear();
        write_kb_term(line, fact);
        sink(line);
    };
    std::ranges::for_each(kb.parameters, write);
    std::ranges::for_each(kb.sections, write);
    for (const section_body& body : kb.bodies)
        std::ranges::for_each(body.paragraphs, write);
    if (kb.title)
        write(title_fact{*kb.title});
}

} // namespace zolt
