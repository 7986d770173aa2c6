/*
 * Builds the texts of the listings, all of them collected in a `text_buffer` and taken out by
 * `take_listing`, which fails when the buffer gives nothing back. The lists of parameters, values
 * and sections share `list_rows` and differ in the names they pass and in the function that makes
 * a row. The listing of the whole knowledge base joins stored source texts instead.
 */
#include "explain/listing_texts.h"

#include "store/strings.h"
#include "store/text_buffer.h"
#include "store/value_texts.h"

namespace zolt {
namespace {

// `kb_list_text` measures no names, so its width is fixed.
constexpr int kb_list_width = 10;

struct row {
    std::string name;
    std::string text;
};

std::optional<listing> take_listing(text_buffer& buffer, int width) {
    auto text = buffer.text_buf_take();
    if (!text)
        return std::nullopt;
    return listing{std::move(*text), width};
}

std::optional<listing> list_rows(knowledge store, std::vector<kb_name> names,
                                 row (&row_of)(knowledge, const kb_name&)) {
    text_buffer buffer(store.report);
    // The longest name so far: "age" and "weight" end with 6. It stays 0 for an empty list, which
    // still gives a listing.
    std::size_t width = 0;
    for (const kb_name& name : sort_unique_strings(std::move(names))) {
        const row listed = row_of(store, name);
        width = std::max(width, rt_length(listed.name));
        buffer.text_buf_add(rt_format("%\t: %\n", listed.name, listed.text));
    }
    return take_listing(buffer, static_cast<int>(width));
}

row parameter_row(knowledge store, const kb_name& name) {
    const std::string value = param_value_text(store.kb, store.config, name);
    if (const vars* parameter = store.kb.parameters.find(name))
        return {parameter->name, rt_format("%(%)", parameter->descriptor, value)};
    // Reached from the list of values, which can hold a name that is no parameter. A fixed text
    // then stands where the descriptor would.
    return {name, rt_format("%(%)", store.config.msg_text("alien_val"), value)};
}

row section_row(knowledge store, const kb_name& name) {
    // The lookup is used without a test, so `name` has to come from the sections themselves, as in
    // `section_list_text`.
    const auto title = expr_list_text(store.kb, store.config, store.kb.sections.find(name)->title);
    return {name, trim_blanks(title.value_or(""))};
}

} // namespace

std::optional<listing> param_list_text(knowledge store) {
    return list_rows(store, store.kb.parameters.names(), parameter_row);
}

std::optional<listing> value_list_text(knowledge store) {
    return list_rows(store, store.kb.values.names(), parameter_row);
}

std::optional<listing> section_list_text(knowledge store) {
    return list_rows(store, store.kb.sections.names(), section_row);
}

std::optional<listing> kb_list_text(knowledge store) {
    text_buffer buffer(store.report);
    const auto add_text_line = [&](const std::string& text) { buffer.text_buf_add(text + '\n'); };
    // Each name is looked up in the collection that supplied it, so the lookup finds its object.
    const auto add_sources = [&](const auto& objects) {
        for (const kb_name& name : sort_unique_strings(objects.names()))
            add_text_line(objects.find(name)->source);
    };

    add_text_line(store.config.msg_text("cons_title"));
    if (store.kb.title)
        add_text_line(*store.kb.title);
    add_text_line(store.config.msg_text("cons_sects"));
    add_sources(store.kb.sections);
    add_text_line(store.config.msg_text("cons_parms"));
    add_sources(store.kb.parameters);
    return take_listing(buffer, kb_list_width);
}

} // namespace zolt
