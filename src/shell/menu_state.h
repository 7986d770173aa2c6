#pragma once

#include "dialogs/command.h"
#include "editor/editor_kind.h"

#include <vector>

namespace zolt {

/// Everything that decides which commands are enabled.
struct menu_conditions {
    bool kb_not_empty = false;
    bool title_exists = false;
    bool section_exists = false;
    bool parameter_exists = false;
    bool question_pending = false;
    bool values_exist = false;
    bool log_open = false;

    /// The kind of the editor that was active last, even if another window is active now.
    editor_kind active_edit = editor_kind::none;

    enum class child { none, editor, listing, tree, log };
    child active_child = child::none;

    /// These concern the active child window, when that is an editor or a listing.
    bool can_undo = false;
    bool can_redo = false;
    bool has_selection = false;
    bool clipboard_has_text = false;
};

struct command_state {
    command id;
    bool enabled;
};

/// The state of every command that is not always enabled.
std::vector<command_state> menu_state(const menu_conditions& now);

} // namespace zolt
