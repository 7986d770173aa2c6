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

// An object's facts take about three times the room of its own text. Room that stays unused costs
// nothing, while growing copies all that was written before.
std::size_t ample_size(const kb_facts& kb) {
    std::size_t sources = 0;
    for (const vars& fact : kb.parameters)
        sources += fact.source.size();
    for (const section& fact : kb.sections)
        sources += fact.source.size();
    return 4 * sources;
}

} // namespace

void read_kb_facts(kb_facts& kb, std::string_view text) {
    const overloaded add{
        [&](vars& fact) { add_if_new(kb.parameters, std::move(fact)); },
        [&](section& fact) { add_if_new(kb.sections, std::move(fact)); },
        [&](evalue& fact) { add_if_new(kb.values, std::move(fact)); },
        [&](paragraph& fact) {
            const auto known = kb.paragraphs_of(fact.section);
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

std::string write_kb_facts(const kb_facts& kb) {
    std::string text;
    text.reserve(ample_size(kb));
    for (const vars& fact : kb.parameters)
        write_kb_term(text, fact);
    for (const section& fact : kb.sections)
        write_kb_term(text, fact);
    for (const section_body& body : kb.bodies) {
        for (const paragraph& fact : body.paragraphs)
            write_kb_term(text, fact);
    }
    if (kb.title)
        write_kb_term(text, title_fact{*kb.title});
    return text;
}

} // namespace zolt
