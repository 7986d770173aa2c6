/*
 * Carries a menu command out in an editor control. What the control can do itself goes through a
 * table, and the three search commands go to the finder in the workspace.
 */
#include "dialogs/edit_menu.h"

#include <array>

namespace zolt {
namespace {

constexpr auto edits = std::to_array<std::pair<command, wl_edit>>({
    {command::undo, wl_edit::undo},
    {command::redo, wl_edit::redo},
    {command::cut, wl_edit::cut},
    {command::copy, wl_edit::copy},
    {command::paste, wl_edit::paste},
    {command::delete_selection, wl_edit::delete_selection},
    {command::select_all, wl_edit::select_all},
});

} // namespace

bool edit_menu_command(workspace& desk, wl_window editor, command id) {
    const auto* edit = std::ranges::find(edits, id, &std::pair<command, wl_edit>::first);
    if (edit != edits.end())
        wl_editor_perform(editor, edit->second);
    else if (id == command::search)
        desk.finder.search(editor);
    else if (id == command::search_again)
        desk.finder.search_again(editor);
    else if (id == command::replace)
        desk.finder.replace(editor);
    else
        return false;
    // Says that the id was known, not that it succeeded: a search that finds nothing still gives
    // true.
    return true;
}

} // namespace zolt
