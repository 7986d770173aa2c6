/*
 * Keeps the loaded definitions in tables searched by name, with the paragraphs of a section held
 * in a body table apart from its heading. Storing or removing a section therefore has to touch
 * both tables. Defining a parameter or section also sets the check status to notok, so an earlier
 * result of the check no longer counts.
 */
#include "store/kb_facts.h"

#include "platform/rt/path.h"

#include <algorithm>
#include <utility>

namespace zolt {

std::span<const paragraph> kb_facts::paragraphs_of(std::string_view section_name) const {
    const section_body* body = bodies.find(section_name);
    return body ? body->paragraphs : std::span<const paragraph>();
}

const std::string* kb_facts::source_of(object_kind kind, std::string_view name) const {
    const auto source = [](const auto* object) { return object ? &object->source : nullptr; };
    if (kind == object_kind::title)
        return title ? &*title : nullptr;
    return kind == object_kind::parameter ? source(parameters.find(name))
                                          : source(sections.find(name));
}

std::optional<std::string> kb_facts::find_file(std::string_view name) const {
    return rt_find_file(name, rt_path_directory(curfname));
}

void kb_facts::define(vars parameter) {
    parameters.add_front(std::move(parameter));
    checkstatus = check_status::notok;
}

void kb_facts::define(section heading, std::vector<paragraph> paragraphs) {
    // The body takes its copy of the name first, since the next step moves the heading away.
    bodies.add_back({heading.name, std::move(paragraphs)});
    sections.add_front(std::move(heading));
    checkstatus = check_status::notok;
}

void kb_facts::add_paragraph(paragraph added) {
    section_body* body = bodies.find(added.section);
    auto& paragraphs = (body ? *body : bodies.add_back({added.section, {}})).paragraphs;
    // The upper bound puts a paragraph after those of equal number: a 3 added to 1, 3, 5 goes just
    // before the 5.
    const auto place = std::ranges::upper_bound(paragraphs, added.number, {}, &paragraph::number);
    paragraphs.insert(place, std::move(added));
}

bool kb_facts::remove(object_kind kind, std::string_view name) {
    if (kind == object_kind::title)
        return std::exchange(title, std::nullopt).has_value();
    if (kind == object_kind::parameter)
        return parameters.remove(name);
    // The body goes even if no heading has that name; the heading alone decides the answer.
    bodies.remove(name);
    return sections.remove(name);
}

void kb_facts::clear_kb_facts() {
    values.clear();
    parameters.clear();
    bodies.clear();
    sections.clear();
    title.reset();
}

} // namespace zolt
