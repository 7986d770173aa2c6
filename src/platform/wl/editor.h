#pragma once

// The editor control: a child window that holds a plain text. It gives back exactly the text that
// it was given, less the carriage returns. Its handler gets `e_mousedown` for the right button and
// for the menu key.

#include "platform/wl/window.h"

namespace zolt {

enum class wl_editor_mode { writable, read_only };

/// The caret starts before the first character.
wl_window wl_new_editor(std::string_view caption, const rct& place, const wl_font& font,
                        wl_editor_mode mode, std::string_view text, wl_handler handler);

/// False for a window that has gone, and for `wl_window::none`.
bool wl_is_editor(wl_window window);

std::string wl_editor_text(wl_window editor);

/// Also in a read-only editor. The caret goes to the start, and nothing is left to undo.
void wl_editor_replace_all_text(wl_window editor, std::string_view text);

/// In characters of the editor's font, whichever that is.
void wl_editor_set_tab_width(wl_window editor, int characters);
int wl_editor_tab_width(wl_window editor);

/// An offset is the number of characters before the caret. One beyond the text stands for its end.
std::size_t wl_editor_caret_offset(wl_window editor);
void wl_editor_move_caret(wl_window editor, std::size_t offset);

/// A selected text stays, but is no longer selected.
void wl_editor_insert_at_caret(wl_window editor, std::string_view text);

std::string wl_editor_selected_text(wl_window editor);

struct wl_editor_abilities {
    bool writable = false;
    bool can_undo = false;
    bool can_redo = false;
    bool has_selection = false;
};
wl_editor_abilities wl_editor_state(wl_window editor);

bool wl_clipboard_has_text();

enum class wl_edit { undo, redo, cut, copy, paste, delete_selection, select_all };

/// Neither this nor a replacement changes a read-only editor.
void wl_editor_perform(wl_window editor, wl_edit edit);

struct wl_search {
    std::string text;
    bool match_case = false;
    bool upwards = false;
};

/// Selects the next occurrence, going on from the other end of the text if need be.
[[nodiscard]] bool wl_editor_find(wl_window editor, const wl_search& search);

/// Replaces the selection if that is an occurrence, and says whether it did.
bool wl_editor_replace(wl_window editor, const wl_search& search, std::string_view replacement);

/// Replaces every occurrence, as one step for Undo. Fails when there is none.
[[nodiscard]] bool wl_editor_replace_all(wl_window editor, const wl_search& search,
                                         std::string_view replacement);

} // namespace zolt
