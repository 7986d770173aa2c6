#include "files/documents.h"

#include "files/captions.h"
#include "files/file_kind.h"
#include "platform/rt/file.h"
#include "platform/rt/path.h"
#include "platform/wl/editor.h"

namespace zolt {

void documents::new_document() {
    const auto kind = ask_new_document_kind();
    if (kind == document_kind::kb)
        kb_.new_kb();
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
    case file_kind::text:
        return open_text_file(*file);
    }
}

void documents::save_document(save_mode mode) {
    const wl_window editor = editors_.active_edit();
    if (editors_.edit_wnd_kind(editor) == editor_kind::textfile)
        save_text_file(editor, mode);
    else
        kb_.save_kb(mode);
}

bool documents::save_text_file(wl_window editor, save_mode mode) {
    const auto file =
        chooser_.choose_save_name(document_kind::textfile, mode, editors_.edit_wnd_name(editor),
                                  untitled_texts_.contains(editor));
    if (!file || !write_editor_text(editor, *file))
        return false;
    untitled_texts_.erase(editor);
    editors_.set_edit_wnd_name(editor, *file);
    editors_.clear_has_changed(editor);
    caption_and_status(desk_, document_kind::textfile, editor, "text_saved", *file);
    return true;
}

bool documents::close_all() {
    return kb_.offer_to_save_kb();
}

void documents::new_text_file() {
    desk_.status.set_status_left(desk_.config.msg_text("newfile"));
    const std::string pattern = rt_upper(desk_.config.msg_text("new_textfile"));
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
