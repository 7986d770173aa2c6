#pragma once

#include "store/definitions.h"
#include "store/fact_table.h"

#include <optional>

namespace zolt {

/// Whether the knowledge base has passed the check since it last changed; `nill` when that has been
/// forgotten with the rest of a consultation's state.
enum class check_status { nill, notok, ok };

/// The paragraphs of one section, in the order of their numbers.
struct section_body {
    kb_name name;
    std::vector<paragraph> paragraphs;
};

/// The loaded knowledge base and the values of the current consultation.
///
/// In every text a line ends with a line feed alone.
struct kb_facts {
    fact_table<vars> parameters;  ///< The newest definition first.
    fact_table<section> sections; ///< Likewise.
    fact_table<section_body> bodies;
    std::optional<std::string> title;
    fact_table<evalue> values; ///< The oldest first.

    /// The file that the knowledge base was read from or last written to.
    std::string curfname;
    bool kb_modified = false;
    check_status checkstatus = check_status::nill;

    bool kb_not_empty() const { return title || !parameters.empty() || !sections.empty(); }

    /// Empty for a section that does not exist.
    std::span<const paragraph> paragraphs_of(std::string_view section_name) const;

    /// The own text of an object; null when there is no such object. A title needs no name.
    const std::string* source_of(object_kind kind, std::string_view name) const;

    /// Finds a file that the knowledge base names, in the current directory or beside itself.
    [[nodiscard]] std::optional<std::string> find_file(std::string_view name) const;

    /// Store a new definition in place of the old one of its name.
    void define(vars parameter);
    void define(section heading, std::vector<paragraph> paragraphs);

    /// Adds a paragraph read from a file, where they can stand in any order.
    void add_paragraph(paragraph added);

    /// Says whether there was such an object.
    bool remove(object_kind kind, std::string_view name);

    /// Removes the definitions and the values; the file name and the marks stay.
    void clear_kb_facts();
};

} // namespace zolt
