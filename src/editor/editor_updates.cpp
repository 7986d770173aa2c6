// The way from an editor into the knowledge base: Update, its errors, and the questions that keep a
// change from being lost.

#include "dialogs/boxes.h"
#include "editor/editor_windows.h"
#include "language/parser.h"
#include "platform/rt/path.h"
#include "platform/wl/task_window.h"

namespace zolt {

// Gives true only when the text has been parsed and accepted. A text file, or a window that is no
// editor, gives false without a message, and a syntax error gives false after the caret has been
// put on it.
bool editor_windows::update_from_editor(wl_window editor) {
    const auto kind = object_in(edit_wnd_kind(editor));
    if (!kind)
        return false;
    const auto parsed = parse_object(desk_.kb, desk_.config, *kind, wl_editor_text(editor));
    if (const auto* error = std::get_if<parse_error>(&parsed)) {
        show_error(editor, error->position, error->message);
        return false;
    }
    desk_.kb.kb_modified = true;

    const auto& name = std::get<kb_name>(parsed);
    // The name comes from the parsed text, since the user may have changed it there. Without this,
    // the caption and a later search for the editor by name would go by the old one.
    record_of(editor).name = name;
    clear_has_changed(editor);
    const std::string shown = caption(editor_for(*kind), name);
    wl_put_window_text(editor, shown);
    desk_.status.set_status_left(rt_format("% %", shown, desk_.config.msg_text("saved")));
    // The field may since have been taken over by a consultation.
    if (tp_toolbar_value(wl_status_field::right) == desk_.config.msg_text("syntax_error"))
        status_line::set_status_right("");
    services_.object_updated(*kind);
    return true;
}

// Puts the text into a new editor without a name, so that there is a place to show the error in.
void editor_windows::show_parse_error(object_kind kind, std::string_view text,
                                      const parse_error& error) {
    show_error(create_editor(editor_for(kind), text, "").window, error.position, error.message);
}

void editor_windows::goto_declaration_error(object_kind kind, std::string_view name,
                                            src_pos position, std::string_view message) {
    // When `edit_object` succeeds, `active_edit_` is the window that holds the object. Otherwise
    // there is no text to point into and the message appears alone.
    if (edit_object(kind, name))
        show_error(active_edit_, position, message);
    else
        desk_.report.error_box(message);
}

bool editor_windows::offer_editor_updates() {
    // Stops at the first editor that is not settled, and the remaining ones are not asked. Text
    // files count as settled without a question.
    return std::ranges::all_of(windows(), [&](wl_window editor) {
        return edit_wnd_kind(editor) == editor_kind::textfile ||
               ask_editor_update(editor, "savconsult");
    });
}

bool editor_windows::close_all_editors() {
    const std::vector<wl_window> all = windows();
    // Asks about all editors before closing the first. With three open, a Cancel at the second
    // leaves all three open, though an Update made at the first stays in the knowledge base.
    const bool settled = std::ranges::all_of(
        all, [&](wl_window editor) { return ask_editor_update(editor, "savclose"); });
    if (settled)
        std::ranges::for_each(all, wl_dispose_window);
    return settled;
}

void editor_windows::close_object_editor(object_kind kind, std::string_view name) {
    for (const wl_window editor : windows()) {
        // The kind is compared too, because a parameter and a section could share a name. The user
        // can still cancel, and then the editor stays open.
        if (edit_wnd_kind(editor) == editor_for(kind) && edit_wnd_name(editor) == name)
            editor_close_request(editor);
    }
}

void editor_windows::show_error(wl_window editor, src_pos position, std::string_view message) {
    bring_to_front(editor);
    wl_editor_move_caret(editor, static_cast<std::size_t>(position));
    status_line::set_status_right(desk_.config.msg_text("syntax_error"));
    desk_.report.error_box(message);
}

/// Says whether the caller may go on: nothing has changed, the user lets the changes go, or they
/// have now been stored.
bool editor_windows::ask_editor_update(wl_window editor, msg_key question) {
    const edit_wnd& record = record_of(editor);
    // The flag alone is not enough: an editor counts as unchanged only if its text also equals the
    // recorded one.
    if (!record.has_changed && wl_editor_text(editor) == record.text)
        return true;
    const answer given = ask_yes_no_cancel(
        desk_.config, desk_.config.msg_format(question, rt_lower(rt_path_name(record.name))));
    // No lets the changes go and gives true, while Cancel gives false and stops the caller.
    if (given != answer::yes)
        return given == answer::no;
    // Yes counts only if the storing succeeds, so a syntax error keeps the editor open.
    return record.kind == editor_kind::textfile ? services_.save_text_file(editor)
                                                : update_from_editor(editor);
}

void editor_windows::editor_close_request(wl_window editor) {
    if (!ask_editor_update(editor, "savclose"))
        return;
    wl_dispose_window(editor);
    // Relies on the closed editor having left `editors_` while it was disposed of. Otherwise
    // `back()` could still name its window.
    if (!editors_.empty())
        bring_to_front(editors_.back().window);
}

/// For a walk during which editors are closed or change places.
std::vector<wl_window> editor_windows::windows() const {
    std::vector<wl_window> all(editors_.size());
    std::ranges::transform(editors_, all.begin(), &edit_wnd::window);
    return all;
}

} // namespace zolt
