// Any bytes give definitions or errors that lie within their texts. What was stored can be checked,
// and saved in a form that reads back.

#include "checker/checker.h"
#include "language/parser.h"
#include "store/kb_terms.h"
#include "support/kb_text.h"

#include <cstdint>
#include <cstdlib>

using namespace zolt;

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

void require_within(std::string_view text, src_pos position) {
    require(position >= 0 && static_cast<std::size_t>(position) <= rt_length(text));
}

void save_and_read(const kb_facts& kb) {
    std::string saved;
    for (const vars& parameter : kb.parameters)
        write_kb_term(saved, parameter);
    for (const section& heading : kb.sections) {
        write_kb_term(saved, heading);
        for (const paragraph& each : kb.paragraphs_of(heading.name))
            write_kb_term(saved, each);
    }
    read_kb_terms(saved, [](kb_fact&&) {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Loading the configuration table would take most of each run.
    static test::test_store store;
    store.kb = {};
    store.boxes.clear();

    for (const auto text : test::object_texts({reinterpret_cast<const char*>(data), size})) {
        const auto kind = declared_kind(store.config, text).value_or(object_kind::parameter);
        const auto parsed = parse_object(store.kb, store.config, kind, std::string(text));
        if (const auto* error = std::get_if<parse_error>(&parsed))
            require_within(text, error->position);
        else
            require(store.kb.source_of(kind, std::get<kb_name>(parsed)) != nullptr);
    }

    const check_result result = check_kb(store.store());
    require(std::holds_alternative<check_abandoned>(result) == !store.boxes.empty());
    if (const auto* error = std::get_if<check_error>(&result))
        require_within(*store.kb.source_of(error->kind, error->name), error->position);

    save_and_read(store.kb);
    return 0;
}
