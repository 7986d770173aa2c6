/*
 * Carries out the File commands for the knowledge base, the dialog log and text files, choosing
 * between them by the user's answers, the kind of the chosen file or the active editor. Saving a
 * text file or a log keeps one order: `chooser_` yields a name, the file is written, and only then
 * do the caption and the status line change. A cancelled dialog or a failed write ends the command
 * before that.
 */
#include "files/documents.h"

#include "files/captions.h"
#include "files/file_kind.h"
#include "platform/rt/file.h"
#include "platform/rt/path.h"
#include "platform/wl/editor.h"

namespace zolt {

// `chooser_` is declared before `kb_`, so it exists by the time `kb_` receives it. The callback
// holds `this`, which ties it to this one object.
documents::documents(workspace& desk, dialog_log& log, const kb_document::companions& with)
    : desk_(desk), log_(log), editors_(with.editors), kb_(desk, chooser_, with) {
    log_.on_save([this] { return save_log(save_mode::save); });
}

void documents::new_document() {
    const auto kind = ask_new_document_kind();
    if (kind == document_kind::kb)
        kb_.new_kb();
    else if (kind == document_kind::log)
        new_log();
    else if (kind == document_kind::textfile)
        new_text_file();
}

void documents::open_document() {
    const auto file = chooser_.ask_open_name();
    if (!file)
        return;
    switch (kind_of_file(*file)) {
    case file_kind::kb_facts:
        return kb_.open_kb(*file);
    case file_kind::kb_text:
        return open_text_kb(*file);
    case file_kind::log:
        return open_log(*file);
    case file_kind::text:
        return open_text_file(*file);
    }
}

void documents::save_document(save_mode mode) {
    const wl_window editor = editors_.active_edit();
    // An active text file wins over an open log, so the question of what to save comes up only
    // when no text file is active.
    if (editors_.edit_wnd_kind(editor) == editor_kind::textfile)
        save_text_file(editor, mode);
    else if (log_.is_open())
        ask_save_what(mode);
    else
        kb_.save_kb(mode);
}

bool documents::save_text_file(wl_window editor, save_mode mode) {
    const auto file =
        chooser_.choose_save_name(document_kind::textfile, mode, editors_.edit_wnd_name(editor),
                                  untitled_texts_.contains(editor));
    if (!file || !write_editor_text(editor, *file))
        return false;
    // Done only after a successful write. Until then a new text file stays in the set, and the
    // next Save asks for its name again.
    untitled_texts_.erase(editor);
    editors_.set_edit_wnd_name(editor, *file);
    editors_.clear_has_changed(editor);
    caption_and_status(desk_, document_kind::textfile, editor, "text_saved", *file);
    return true;
}

bool documents::close_all() {
    // The log gets its turn only if the step for the knowledge base succeeded.
    return kb_.offer_to_save_kb() && log_.close_log_window();
}

void documents::new_log() {
    const auto parts = log_.close_log_window() ? ask_dialog_parts() : std::nullopt;
    if (!parts)
        return;
    const std::string& name = desk_.config.msg_text("new_log1");
    caption_and_status(desk_, document_kind::log, log_.open_log_window(name, parts), "newlog",
                       name);
}

void documents::open_log(const std::string& file) {
    if (!log_.close_log_window())
        return;
    const wl_window window = log_.open_log_window(file);
    const wait_cursor waiting;
    if (log_.load_log_file(file))
        caption_and_status(desk_, document_kind::log, window, "log_loaded", file);
}

bool documents::save_log(save_mode mode) {
    const std::string& name = log_.log_file_name();
    // A new log is opened under the `new_log1` text and recognised as untitled by it, so that a
    // plain Save asks for a file.
    const auto file = chooser_.choose_save_name(document_kind::log, mode, name,
                                                name == desk_.config.msg_text("new_log1"));
    if (!file || !write_log_document(*file))
        return false;
    caption_and_status(desk_, document_kind::log, log_.log_window(), "log_saved", *file);
    return true;
}

bool documents::write_log_document(const std::string& file) {
    // Stands apart from `save_log` so that `writing` is destroyed before the caller puts its own
    // message in the status line.
    const status_line::busy writing(desk_.status, "write");
    return log_.save_log_file(file);
}

void documents::ask_save_what(save_mode mode) {
    const std::string& status = desk_.config.msg_text("savewhat");
    desk_.status.set_status_left(status);
    const auto meant = ask_one_of_two(desk_.config, "cons_kb", "cons_logfile");
    if (meant == which::first)
        kb_.save_kb(mode);
    else if (meant == which::second)
        save_log(mode);
    else
        desk_.status.set_status_left(status + desk_.config.msg_text("cancel"));
}

void documents::new_text_file() {
    desk_.status.set_status_left(desk_.config.msg_text("newfile"));
    const std::string pattern = rt_upper(desk_.config.msg_text("new_textfile"));
    // The number goes between the stem and the extension of the pattern: 1 for the first new file,
    // 2 for the next, whether or not the earlier ones were saved.
    const std::string name = rt_format("%%%", rt_path_with_extension(pattern, ""),
                                       new_textfile_no_++, rt_path_extension(pattern));
    untitled_texts_.insert(editors_.open_editor(editor_kind::textfile, "", name));
}

void documents::open_text_kb(const std::string& file) {
    const auto way = ask_one_of_two(desk_.config, "read_kbt", "edit_kbt");
    if (way == which::first)
        kb_.open_kb(file);
    else if (way == which::second)
        open_text_file(file);
}

void documents::open_text_file(const std::string& file) {
    // An empty file still opens, since its text is present though empty; only a failed read gives
    // no value.
    if (const auto text = read_text_file(file))
        editors_.open_editor(editor_kind::textfile, *text, file);
}

std::optional<std::string> documents::read_text_file(const std::string& file) {
    const status_line::busy reading(desk_.status, "read");
    try {
        return rt_read_text(file);
    } catch (const rt_error& error) {
        desk_.report.show_file_error(file, error.code());
        return std::nullopt;
    }
}

bool documents::write_editor_text(wl_window editor, const std::string& file) {
    const status_line::busy writing(desk_.status, "write");
    return desk_.report.write_text_file_retry(file, wl_editor_text(editor));
}

} // namespace zolt
