/*
 * Takes the workspace from one knowledge base to the next and keeps its name, modified flag,
 * caption and pictures directory in step. Opening and creating both pass through close_kb, which
 * offers to save before it clears the facts; only then does load_kb or start_untitled take over.
 * Loading and saving go through set_current_kb, which records the name and marks the knowledge
 * base unmodified. An untitled one is recognised by its name alone, the text of "new_kb1".
 */
#include "files/kb_document.h"

#include "dialogs/boxes.h"
#include "files/captions.h"
#include "files/file_kind.h"
#include "files/kb_files.h"
#include "platform/rt/path.h"
#include "platform/wl/task_window.h"
#include "store/strings.h"

namespace zolt {

bool kb_document::load_or_new_kb(std::string_view directory, const std::string& file) {
    const std::string pictures = rt_path_directory(directory);
    // A missing file quietly gives a new knowledge base only when no directory was passed. With a
    // directory, load_kb tries the file all the same, and the failed reading is reported.
    if (file.empty() || (directory.empty() && !rt_file_exists(file))) {
        start_untitled(pictures);
        return false;
    }
    return load_kb(file, pictures.empty() ? rt_path_directory(file) : pictures);
}

void kb_document::new_kb() {
    if (close_kb("newkb"))
        start_untitled();
}

void kb_document::open_kb(const std::string& file) {
    const bool text = kind_of_file(file) == file_kind::kb_text;
    if (close_kb(text ? msg_key("opentkb") : msg_key("openkb")))
        load_kb(file, rt_path_directory(file));
}

bool kb_document::save_kb(save_mode mode) {
    const std::string old_name = desk_.kb.curfname;
    const bool was_untitled = untitled();
    const auto file = chooser_.choose_save_name(document_kind::kb, mode, old_name, was_untitled);
    if (!file || !write_kb(*file))
        return false;
    // Saving to the same file, however its path is spelled, leaves the pictures directory alone:
    // load_or_new_kb may have set one that is not the file's own.
    if (was_untitled || rt_path_absolute(*file) != rt_path_absolute(old_name))
        with_.pictures.set_pictures_dir(rt_path_directory(*file));
    set_current_kb(*file, "kb_saved");
    return true;
}

bool kb_document::offer_to_save_kb(msg_key doing) {
    if (!with_.editors.close_all_editors())
        return false;
    with_.listings.close_list_windows();
    with_.trees.close_all_trees();
    // Read only now, because closing an editor can still bring an update into the knowledge base.
    if (!desk_.kb.kb_modified)
        return true;

    const config_facts& config = desk_.config;
    desk_.status.set_status_left(config.msg_text(doing));
    const answer reply = ask_yes_no_cancel(
        config, rt_format("% %", config.msg_text("savekb"), file_name_part(desk_.kb.curfname)));
    // "No" goes on without saving, and cancelling stops. "Yes" counts only if the file was really
    // written, so a failed save keeps the knowledge base open.
    return reply == answer::no || (reply == answer::yes && save_kb(save_mode::save));
}

bool kb_document::untitled() const {
    return desk_.kb.curfname == desk_.config.msg_text("new_kb1");
}

bool kb_document::close_kb(msg_key doing) {
    if (!offer_to_save_kb(doing))
        return false;
    desk_.kb.clear_kb_facts();
    with_.clear_consultation();
    return true;
}

bool kb_document::load_kb(const std::string& file, std::string_view pictures_directory) {
    // Untitled until all is read, however the reading ends: Save must never put a fragment in the
    // place of this file or of the one that was open before.
    set_current_kb(desk_.config.msg_text("new_kb1"), "newkb");
    if (!read_kb(file)) {
        // This clears no facts: after a faulty text block, the blocks read before it stay, under
        // the untitled name.
        start_untitled();
        return false;
    }
    desk_.kb.checkstatus = check_status::notok;
    with_.pictures.set_pictures_dir(pictures_directory);
    set_current_kb(file, "kb_loaded");
    with_.title.show_title(title_mode::log);
    return true;
}

bool kb_document::read_kb(const std::string& file) {
    const status_line::busy reading(desk_.status, "read");
    if (kind_of_file(file) != file_kind::kb_text)
        return read_kb_facts_file(desk_, file);
    return read_text_kb_file(desk_, file, [&](const faulty_block& block) {
        with_.editors.show_parse_error(block.kind, block.text, block.error);
    });
}

bool kb_document::write_kb(const std::string& file) {
    with_.clear_consultation();
    const status_line::busy writing(desk_.status, "write");
    return write_kb_file(desk_, file);
}

void kb_document::start_untitled(std::string_view pictures_directory) {
    desk_.kb.checkstatus = check_status::notok;
    set_current_kb(desk_.config.msg_text("new_kb1"), "newkb");
    with_.pictures.set_pictures_dir(pictures_directory);
}

// Also drops the modified flag, so save_kb may come here only after the write has succeeded.
void kb_document::set_current_kb(const std::string& file, msg_key status) {
    caption_and_status(desk_, document_kind::kb, wl_task_window(), status, file);
    desk_.kb.curfname = file;
    desk_.kb.kb_modified = false;
}

} // namespace zolt
