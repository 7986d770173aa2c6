/*
 * Opens, refreshes and closes the windows that show trees, and carries out the commands given in
 * them. The list of open trees is the shared state: opening a window adds an entry, and the
 * window's destroy event takes it off again, whoever closed it. The event handler passes menu
 * commands on to the editors, the delete commands or the tree control, always for the kind of
 * object that the tree shows.
 */
#include "editor/tree_windows.h"

#include "dialogs/boxes.h"
#include "editor/declared_name.h"
#include "editor/tree_builder.h"
#include "platform/wl/task_window.h"

namespace zolt {

void tree_windows::draw_tree(object_kind kind) {
    if (const auto name = desk_.choose.choose_object(kind, choice_for::tree))
        open_tree_window(kind, *name);
}

void tree_windows::open_tree_window(object_kind kind, std::string_view name) {
    const auto open = std::ranges::find_if(trees_, [&](const tree_info& each) {
        return each.kind == kind && rt_equal_nocase(each.name, name);
    });
    if (open != trees_.end())
        return wl_focus_window(open->window);

    const wait_cursor waiting;
    // The declared spelling is used for the caption and the entry, whatever case was asked for. If
    // the object is not stored, no tree is built. A tree that is too big has been reported by
    // build_tree by the time this returns.
    const auto root = declared_name(desk_.kb, kind, name);
    const auto tree = root ? build_tree(desk_, kind, *root) : std::nullopt;
    if (!root || !tree)
        return;
    desk_.status.set_status_left(rt_format("% %", desk_.status.get_status_left(), *root));

    const msg_key caption = kind == object_kind::section ? msg_key("secttree") : "parmtree";
    const wl_window window = tp_tree_open(rt_format("% %", desk_.config.msg_text(caption), *root),
                                          desk_.children.child_window_rect(),
                                          desk_.fonts.font(font_use::tree), *tree, {});
    // The entry is added only once the window exists, so a failed construction leaves nothing to
    // clean up.
    trees_.push_back({window, kind, *root});
    wl_replace_event_handler(window, [this, window, kind](const wl_event& event) {
        return tree_eh(window, kind, event);
    });
}

void tree_windows::update_trees(object_kind kind) {
    // A copy, since a window that closes takes itself off the list.
    for (const tree_info& each : std::vector(trees_)) {
        if (each.kind != kind)
            continue;
        const wait_cursor waiting;
        // A root that is no longer stored is told by its missing source. Disposing of its window
        // is enough, since the destroy event removes the entry.
        if (!desk_.kb.source_of(kind, each.name))
            wl_dispose_window(each.window);
        else if (const auto tree = build_tree(desk_, kind, each.name))
            tp_tree_replace(each.window, *tree);
    }
}

void tree_windows::close_all_trees() {
    // A copy is walked for the same reason as in update_trees.
    for (const tree_info& each : std::vector(trees_))
        wl_dispose_window(each.window);
}

bool tree_windows::is_tree(wl_window window) const {
    return std::ranges::find(trees_, window, &tree_info::window) != trees_.end();
}

// Unlike the handler of the editors, this one returns false for events it has no branch for.
bool tree_windows::tree_eh(wl_window window, object_kind kind, const wl_event& event) {
    if (const auto* menu = std::get_if<e_menu>(&event))
        return carry_out(window, kind, menu->command.as<command>());

    if (const auto* mouse = std::get_if<e_mousedown>(&event)) {
        wl_focus_window(window);
        wl_track_popup(window, popup_menu::tree, mouse->point);
    } else if (std::holds_alternative<e_mousedbl>(event)) {
        open_tree_node(kind, tp_tree_selected(window));
    } else if (std::holds_alternative<e_destroy>(event)) {
        std::erase_if(trees_, [&](const tree_info& each) { return each.window == window; });
        desk_.children.win_count_dec();
    } else {
        return false;
    }
    return true;
}

bool tree_windows::carry_out(wl_window window, object_kind kind, command id) {
    const bool of_sections = kind == object_kind::section;
    // The commands that count depend on the kind: in a tree of sections, the edit and delete
    // commands for parameters fall through to the end and return false.
    if (id == (of_sections ? command::edit_section : command::edit_parameter))
        open_tree_node(kind, tp_tree_selected(window));
    else if (id == (of_sections ? command::delete_section : command::delete_parameter))
        deletes_.delete_object(kind, tp_tree_selected(window));
    else if (id == command::print)
        tp_tree_print(window, wl_window_text(window));
    else if (id == command::font)
        desk_.change_window_font(font_use::tree, window);
    else if (id == command::toggle_subtree)
        tp_tree_toggle_subtree(window);
    else
        return false;
    return true;
}

// A node can stand for a name that is used but not defined, so a failed edit leads to an offer to
// create it. A parameter goes through the dialog, with the name filled in, because its type has to
// be chosen. A section needs only its name, so its template is opened directly.
void tree_windows::open_tree_node(object_kind kind, const kb_name& name) {
    if (editors_.edit_object(kind, name))
        return;
    const config_facts& config = desk_.config;
    if (kind == object_kind::parameter) {
        if (ask_yes_no(config, config.msg_format("parm_notdefined", name, name)))
            editors_.new_parameter(name);
    } else if (ask_yes_no(config, config.msg_format("sect_notdefined", name, name))) {
        editors_.open_editor(editor_kind::section, config.msg_format("s_decl", name), name);
    }
}

} // namespace zolt
