/*
 * Writes the values of a consultation to a file and merges such a file back into the knowledge
 * base. Writing puts the values first and then the knowledge base's file name, if it has one.
 * Reading compares that name with the current one to decide whether the values keep their source,
 * then replaces the table of values in one step.
 */
#include "engine/values_file.h"

#include "platform/rt/path.h"
#include "store/kb_terms.h"
#include "store/strings.h"

namespace zolt {
namespace {

// The file of that name that `restore_values` would read from the current directory, or a new one.
std::string path_to_write(const std::string& file) {
    if (auto found = rt_find_file(file))
        return *found;
    // Without a separator the search gives `npos`, which wraps to 0 here, so the whole text is the
    // name. For "a/b.val" the result is 2, which parts "a/" from "b.val".
    const std::size_t name = file.find_last_of("/\\") + 1;
    const auto directory = rt_find_file(file.substr(0, name));
    return directory ? rt_path_join(*directory, file.substr(name)) : file;
}

void merge_values(kb_facts& kb, std::vector<value_fact> facts) {
    std::optional<std::string> owner;
    for (const value_fact& fact : facts) {
        // The first file name counts if the facts hold several.
        if (const auto* name = std::get_if<mem>(&fact); name && name->key == curfname_key && !owner)
            owner = name->text;
    }
    // A file without a name matches a knowledge base without one, since the writer leaves an empty
    // name out.
    const bool foreign = owner.value_or("") != kb.curfname;

    fact_table<evalue> merged;
    for (value_fact& fact : facts) {
        auto* loaded = std::get_if<evalue>(&fact);
        // The first of several values for one parameter wins. Loaded values go in before the
        // earlier ones, which then fill the gaps.
        if (!loaded || merged.find(loaded->name))
            continue;
        if (foreign)
            loaded->source = source::alien{};
        merged.add_back(std::move(*loaded));
    }
    for (const evalue& earlier : kb.values) {
        if (!merged.find(earlier.name))
            merged.add_back(earlier);
    }
    kb.values = std::move(merged);
}

} // namespace

bool write_values_file(const knowledge& store, consultation_host& host, const std::string& file) {
    std::string text;
    for (const evalue& value : store.kb.values)
        write_kb_term(text, value);
    if (!store.kb.curfname.empty())
        write_kb_term(text, mem{std::string(curfname_key), store.kb.curfname});
    try {
        // The reader drops a bare carriage return, and a value must come back the same.
        host.write_file(path_to_write(file), replace_char(text, '\r', "\\r"));
        return true;
    } catch (const rt_error& error) {
        // The report names the file as the caller gave it, not the path that was worked out.
        store.report.show_file_error(file, error.code());
        return false;
    }
}

void read_values_file(const knowledge& store, const std::string& file) {
    const auto path = store.kb.find_file(file);
    if (!path) {
        store.report.show_file_error(file, rt_code::file_not_found);
        return;
    }
    std::vector<value_fact> facts;
    // The facts are gathered apart and merged after a full load, so a file that breaks off leaves
    // the values as they were.
    if (store.report.load_facts_file(*path, [&](auto text) { facts = read_value_terms(text); }))
        merge_values(store.kb, std::move(facts));
}

} // namespace zolt
