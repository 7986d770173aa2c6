#pragma once

#include "dialogs/command.h"
#include "dialogs/workspace.h"
#include "editor/editor_kind.h"
#include "language/parse_error.h"

#include <list>

namespace zolt {

/// What the editors need of the rest of the program.
struct editor_services {
    /// Writes the text of a text-file editor to its file, and says whether it did.
    std::function<bool(wl_window editor)> save_text_file;

    /// Brings the other windows up to date after an Update.
    std::function<void(object_kind kind)> object_updated;

    std::function<std::vector<std::string>()> picture_names;
};

/// The editors of the title, of parameters, of sections and of plain text files.
class editor_windows {
public:
    editor_windows(workspace& desk, editor_services services)
        : desk_(desk), services_(std::move(services)) {}
    editor_windows(const editor_windows&) = delete;
    editor_windows& operator=(const editor_windows&) = delete;

    /// Brings the editor of this kind and exactly this name to the front with the text that it has,
    /// or opens one with the text given. The name of a text file is its path; the title has none.
    wl_window open_editor(editor_kind kind, std::string_view text, std::string_view name);

    /// Opens the editor of a stored object, named in any letter case. Says whether there is one.
    bool edit_object(object_kind kind, std::string_view name);

    /// Lets the user choose the parameter or section to edit.
    void edit_chosen_object(object_kind kind);

    /// Ask for a name and open an editor with a template, which is stored only by Update.
    void new_parameter(std::string_view preset);
    void new_section();

    /// The editor that was active last, even if another window is active now; `none` without one.
    wl_window active_edit() const { return active_edit_; }

    editor_kind edit_wnd_kind(wl_window window) const;

    /// These raise `rt_error` for a window that is no editor.
    const std::string& edit_wnd_name(wl_window editor) const;
    void set_edit_wnd_name(wl_window editor, std::string name);

    /// The editor's text has been stored, and is from now on the one that changes are told from.
    void clear_has_changed(wl_window editor);

    /// Stores the object that the editor's text defines, or shows its first error and fails.
    bool update_from_editor(wl_window editor);

    /// Shows the error of a text that came from a file, in a new editor without a name.
    void show_parse_error(object_kind kind, std::string_view text, const parse_error& error);

    /// Shows an error in the editor of a stored object.
    void goto_declaration_error(object_kind kind, std::string_view name, src_pos position,
                                std::string_view message);

    /// Before a consultation or a check: offers to update each object that has been changed.
    /// Fails on Cancel and when an update fails.
    [[nodiscard]] bool offer_editor_updates();

    /// Offers to update or save each editor that has been changed, and then closes them all.
    /// On Cancel, and when an update or a save fails, it fails and closes none.
    [[nodiscard]] bool close_all_editors();

    /// Closes the editor of a deleted object as the user would, so one with changes asks first.
    void close_object_editor(object_kind kind, std::string_view name);

private:
    struct edit_wnd {
        wl_window window;
        editor_kind kind;
        std::string name;

        /// As it was last opened, updated or saved.
        std::string text;

        /// Makes the editor count as changed whatever its text.
        bool has_changed = false;
    };

    // In editor_windows.cpp.
    edit_wnd& create_editor(editor_kind kind, std::string_view text, std::string_view name);
    edit_wnd& record_of(wl_window editor);
    void bring_to_front(wl_window editor);
    std::string caption(editor_kind kind, std::string_view name) const;
    bool edit_eh(wl_window editor, const wl_event& event);
    bool carry_out(wl_window editor, command id);

    // In editor_updates.cpp.
    void show_error(wl_window editor, src_pos position, std::string_view message);
    [[nodiscard]] bool ask_editor_update(wl_window editor, msg_key question);
    void editor_close_request(wl_window editor);
    std::vector<wl_window> windows() const;

    workspace& desk_;
    editor_services services_;

    /// In the order in which they were opened or renamed.
    std::list<edit_wnd> editors_;
    wl_window active_edit_ = wl_window::none;
};

} // namespace zolt
