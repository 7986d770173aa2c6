/*
 * Moves a knowledge base between memory and disk, either as facts or as text. Writing first
 * settles the format and, for a text base, builds the whole text in memory, so one that cannot be
 * expressed is refused before the disk is touched. The content then goes into a staged file, the
 * old file is kept as a backup, and the commit comes last.
 */
#include "files/kb_files.h"

#include "files/facts_format.h"
#include "files/file_kind.h"
#include "platform/rt/file.h"
#include "platform/rt/path.h"

namespace zolt {
namespace {

constexpr std::string_view backup_extension = ".BAK";

std::string why_unwritable(const config_facts& config, const unwritable_object& object) {
    // A title also gets the parameter keyword here, but it is not used: the title is named by
    // fixed words below.
    const token keyword = object.kind == object_kind::section ? token::section : token::parameter;
    const std::string named = object.kind == object_kind::title
                                  ? "the title"
                                  : rt_format("% %", config.keyword_text(keyword), object.name);
    if (object.line.empty())
        return rt_format("In a text base, % would be read as another kind of object.", named);
    return rt_format("In a text base, this line of % would be read as a delimiter:\n%", named,
                     object.line);
}

// Empty, after a report, when the knowledge base cannot be saved under that name.
rt_text_source text_for_file(knowledge store, const std::string& file) {
    const file_kind kind = kind_of_file(file);
    // The source holds a reference and writes the facts only when it is called, so the knowledge
    // base must outlive it. The text source below owns its text instead.
    if (kind == file_kind::kb_facts)
        return [&kb = store.kb](const rt_text_sink& sink) { write_kb_facts(kb, sink); };

    std::string reason = R"(The name of a knowledge base must end in ".kb" or ".kbt".)";
    if (kind == file_kind::kb_text) {
        auto written = write_text_kb(store.kb, store.config);
        if (auto* text = std::get_if<std::string>(&written))
            return [whole = std::move(*text)](const rt_text_sink& sink) { sink(whole); };
        reason = why_unwritable(store.config, std::get<unwritable_object>(written));
    }
    store.report.error_box(rt_format("%\nThe knowledge base was not saved.\n%", file, reason));
    return {};
}

// Having no backup is no reason to leave the user's work unsaved.
void make_backup(const reports& report, const rt_staged_file& staged, const std::string& file) {
    if (!rt_file_exists(file))
        return;
    // The search starts behind the directory, so that a dot in a directory name does not count.
    // For "v1.2/a.kb" the stem is "v1.2/a", and the backups tried are "v1.2/a.BAK" and then, if
    // that fails, "v1.2/a.kb.BAK".
    const std::string stem = file.substr(0, file.find('.', rt_path_directory(file).size()));
    for (std::string backup : {stem, file}) {
        backup += backup_extension;
        try {
            staged.keep_old_file_as(backup);
            return;
        } catch (const rt_error& error) {
            report.show_file_error(backup, error.code());
        }
    }
}

} // namespace

bool read_kb_facts_file(knowledge store, const std::string& file) {
    return store.report.load_facts_file(file, [&](std::string_view text) {
        try {
            read_kb_facts(store.kb, text);
        } catch (...) {
            // Facts read before the error must not stay behind. The exception then goes on to
            // load_facts_file.
            store.kb.clear_kb_facts();
            throw;
        }
    });
}

bool read_text_kb_file(knowledge store, const std::string& file,
                       const std::function<void(const faulty_block&)>& show_fault) {
    try {
        const auto fault = read_text_kb(store.kb, store.config, rt_read_text(file));
        if (!fault)
            return true;
        show_fault(*fault);
    } catch (const rt_error& error) {
        store.report.show_file_error(file, error.code());
    }
    // Both failures end here, the faulty block and the file error, so this box follows whatever
    // was shown before it.
    store.report.error_box(rt_format("%\n%", file, store.config.msg_text("read_fail")));
    return false;
}

bool write_kb_file(knowledge store, const std::string& file) {
    const rt_text_source text = text_for_file(store, file);
    if (!text)
        return false;
    // The staged file is made inside the block, so each run starts with a new one. The text is
    // settled outside, since another try cannot help a knowledge base that has no valid text.
    return store.report.file_error_retry(file, [&] {
        rt_staged_file staged(file, text);
        make_backup(store.report, staged, file);
        staged.commit();
    });
}

} // namespace zolt
