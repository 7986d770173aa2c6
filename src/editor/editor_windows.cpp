// The table of editors: opening them, finding them, and what they do with their events.

#include "editor/editor_windows.h"

#include "dialogs/edit_menu.h"
#include "dialogs/printing.h"
#include "editor/declared_name.h"
#include "editor/insert_menu.h"
#include "editor/new_object.h"
#include "platform/wl/task_window.h"
#include "store/strings.h"

namespace zolt {
namespace {

msg_key kind_text(editor_kind kind) {
    switch (kind) {
    case editor_kind::title:
        return "cons_title";
    case editor_kind::parameter:
        return "cons_parm";
    case editor_kind::section:
        return "cons_sect";
    default:
        return "cons_textfile";
    }
}

} // namespace

// A match costs no new window: the search settles on one record, and only when there is none is an
// editor created. The comparison with the text uses the record, that is the text last opened,
// updated or saved, not what the user has typed since.
wl_window editor_windows::open_editor(editor_kind kind, std::string_view text,
                                      std::string_view name) {
    // Two editors go by one name when the text of one was made to declare the other's. The object
    // then belongs to the one that stored it last.
    const edit_wnd* found = nullptr;
    // The first editor of this kind and name is kept as a fallback, and a later one replaces it
    // only when its recorded text equals the text given. With two editors named x that hold T1 and
    // T2, a request with T2 gets the second and a request with T3 gets the first.
    for (const edit_wnd& editor : editors_) {
        if (editor.kind == kind && editor.name == name && (!found || editor.text == text))
            found = &editor;
    }
    const wl_window window = (found ? *found : create_editor(kind, text, name)).window;
    bring_to_front(window);
    return window;
}

// The name is replaced by its declared spelling, because open_editor compares names exactly.
// Without that, asking for LIMIT when the declaration says Limit would open a second editor on the
// same object.
bool editor_windows::edit_object(object_kind kind, std::string_view name) {
    const std::string* source = desk_.kb.source_of(kind, name);
    if (source)
        open_editor(editor_for(kind), *source, declared_name(desk_.kb, kind, name).value_or(""));
    return source != nullptr;
}

void editor_windows::edit_chosen_object(object_kind kind) {
    if (const auto name = desk_.choose.choose_object(kind, choice_for::editing))
        edit_object(kind, *name);
}

// A new editor records its template as the unchanged text, so comparing texts would show no
// change. The flag is therefore set by hand. If an editor of this exact name is still open, it
// comes forward with its own text, since the dialog looks only at stored objects.
void editor_windows::new_parameter(std::string_view preset) {
    if (const auto object = new_parameter_dialog(desk_, preset))
        record_of(open_editor(editor_kind::parameter, object->text, object->name)).has_changed =
            true;
}

void editor_windows::new_section() {
    if (const auto object = new_section_dialog(desk_))
        record_of(open_editor(editor_kind::section, object->text, object->name)).has_changed = true;
}

// Gives `none` for a window without a record, so it can serve as a test where record_of would
// raise an error.
editor_kind editor_windows::edit_wnd_kind(wl_window window) const {
    const auto editor = std::ranges::find(editors_, window, &edit_wnd::window);
    return editor == editors_.end() ? editor_kind::none : editor->kind;
}

// The cast only lets a const method share the lookup of record_of, and nothing is changed through
// it. The reference lasts until the editor is closed.
const std::string& editor_windows::edit_wnd_name(wl_window editor) const {
    return const_cast<editor_windows*>(this)->record_of(editor).name;
}

void editor_windows::set_edit_wnd_name(wl_window editor, std::string name) {
    record_of(editor).name = std::move(name);
    // The record moves to the end to keep the list in the order of opening or renaming. Splicing
    // relinks the node, so references to it stay valid. The find cannot miss here, because
    // record_of has already raised an error for an unknown window.
    editors_.splice(editors_.end(), editors_,
                    std::ranges::find(editors_, editor, &edit_wnd::window));
}

void editor_windows::clear_has_changed(wl_window editor) {
    edit_wnd& record = record_of(editor);
    record.text = wl_editor_text(editor);
    record.has_changed = false;
}

editor_windows::edit_wnd& editor_windows::create_editor(editor_kind kind, std::string_view text,
                                                        std::string_view name) {
    const wait_cursor waiting;
    const wl_window window =
        wl_new_editor(caption(kind, file_name_part(name)), desk_.children.child_window_rect(),
                      desk_.fonts.font(font_use::edit), wl_editor_mode::writable, text, {});
    // The handler keeps a pointer to this object, which must therefore outlive its editor windows.
    // The window handle is captured by value, so each event finds its record by handle and not by
    // a reference that could go stale.
    wl_replace_event_handler(
        window, [this, window](const wl_event& event) { return edit_eh(window, event); });
    // The text is read back from the window, as clear_has_changed does, so later comparisons set
    // two results of wl_editor_text against each other. The record keeps the whole name, while the
    // caption shows only its file name part.
    return editors_.emplace_back(edit_wnd{window, kind, std::string(name), wl_editor_text(window)});
}

// The reference stays valid while other editors are opened or closed, because the records are
// nodes of a std::list. It dies with its own record when the window is destroyed.
editor_windows::edit_wnd& editor_windows::record_of(wl_window editor) {
    const auto found = std::ranges::find(editors_, editor, &edit_wnd::window);
    if (found == editors_.end())
        throw rt_error(rt_code::window_gone);
    return *found;
}

void editor_windows::bring_to_front(wl_window editor) {
    wl_focus_window(editor);
    active_edit_ = editor;
}

std::string editor_windows::caption(editor_kind kind, std::string_view name) const {
    return rt_format("% %", desk_.config.msg_text(kind_text(kind)), name);
}

// A menu command returns what carry_out says. Other events return true, even those that have no
// branch here.
bool editor_windows::edit_eh(wl_window editor, const wl_event& event) {
    if (const auto* menu = std::get_if<e_menu>(&event))
        return carry_out(editor, menu->command.as<command>());

    if (const auto* mouse = std::get_if<e_mousedown>(&event)) {
        bring_to_front(editor);
        wl_track_popup(editor, popup_menu::editor, mouse->point);
    } else if (std::holds_alternative<e_getfocus>(event)) {
        active_edit_ = editor;
    } else if (std::holds_alternative<e_closerequest>(event)) {
        editor_close_request(editor);
    } else if (std::holds_alternative<e_destroy>(event)) {
        // The record goes only when the window is destroyed, not when closing is requested, so a
        // request that the user cancels leaves it intact.
        editors_.remove_if([&](const edit_wnd& record) { return record.window == editor; });
        desk_.children.win_count_dec();
        // Closing an editor in the background must not make active_edit forget the one used last.
        if (active_edit_ == editor)
            active_edit_ = wl_window::none;
    }
    return true;
}

bool editor_windows::carry_out(wl_window editor, command id) {
    if (id == command::font) {
        desk_.change_window_font(font_use::edit, editor);
    } else if (id == command::print) {
        print_window(editor);
    } else if (is_insert_command(id)) {
        if (const auto text = choose_insertion(desk_, id, services_.picture_names)) {
            wl_editor_insert_at_caret(editor, *text);
            // The flag is only ever raised here: after a picture is inserted, true stays true and
            // false stays false. Inserting a section name sets it in either case.
            record_of(editor).has_changed |= id == command::insert_section;
        }
    } else {
        return edit_menu_command(desk_, editor, id);
    }
    return true;
}

} // namespace zolt
