/*
 * Shows the listings in read-only editor windows and keeps them in step with the knowledge base.
 * `list_wnd_` maps each kind to its open window: opening adds an entry, the destroy event removes
 * it, and refreshing passes over kinds without one. `source_of` ties a kind to its caption and to
 * the function that builds its text. The values are shown separately, in a dialog.
 */
#include "explain/listing_windows.h"

#include "dialogs/dialog_id.h"
#include "dialogs/edit_menu.h"
#include "dialogs/printing.h"
#include "explain/listing_texts.h"

namespace zolt {
namespace {

struct listing_source {
    msg_key caption;
    std::optional<listing> (*build)(knowledge);
};

// The kind is the index, so the rows must stay in the order of `listing_kind`.
const listing_source& source_of(listing_kind kind) {
    static constexpr std::array<listing_source, 3> sources{{
        {"knowledgelist", kb_list_text},
        {"cons_parm_dir", param_list_text},
        {"cons_sect_dir", section_list_text},
    }};
    return sources[static_cast<std::size_t>(kind)];
}

// One more than the longest name, whose tab would otherwise go on to the next stop.
void align_columns(wl_window window, const listing& shown) {
    wl_editor_set_tab_width(window, shown.width + 1);
}

} // namespace

void listing_windows::open_list_window(listing_kind kind) {
    if (list_wnd_.contains(kind)) {
        wl_focus_window(list_wnd_.at(kind));
        return;
    }
    const auto shown = source_of(kind).build(desk_);
    if (!shown)
        return;
    // The handler keeps `this`, so the object has to outlive its windows.
    const wl_window window = wl_new_editor(
        desk_.config.msg_text(source_of(kind).caption), desk_.children.child_window_rect(),
        desk_.fonts.font(font_use::list), wl_editor_mode::read_only, shown->text,
        [this, kind](const wl_event& event) { return edit_list_eh(kind, event); });
    list_wnd_.emplace(kind, window);
    align_columns(window, *shown);
}

void listing_windows::refresh_list_windows(object_kind changed) {
    if (changed == object_kind::parameter)
        refresh_list_window(listing_kind::parameter);
    else if (changed == object_kind::section)
        refresh_list_window(listing_kind::section);
    // Done for every kind of object, since this listing holds sections, parameters and the title.
    refresh_list_window(listing_kind::knowledge);
}

void listing_windows::close_list_windows() {
    // The entry leaves the map before its window is disposed of. A destroy event that arrives
    // during the call then finds nothing to erase and cannot disturb the loop.
    while (!list_wnd_.empty())
        wl_dispose_window(list_wnd_.extract(list_wnd_.begin()).mapped());
}

void listing_windows::refresh_list_window(listing_kind kind) {
    if (!list_wnd_.contains(kind))
        return;
    if (const auto shown = source_of(kind).build(desk_)) {
        // The names may have changed along with the text: if the longest grows from 6 to 12
        // characters, the tab goes from 7 to 13.
        align_columns(list_wnd_.at(kind), *shown);
        wl_editor_replace_all_text(list_wnd_.at(kind), shown->text);
    }
}

bool listing_windows::edit_list_eh(listing_kind kind, const wl_event& event) {
    // Both events are only noted here and still return false, like those that are not handled.
    if (std::holds_alternative<e_closerequest>(event))
        desk_.children.win_count_dec();
    else if (std::holds_alternative<e_destroy>(event))
        list_wnd_.erase(kind);

    const auto* menu = std::get_if<e_menu>(&event);
    if (!menu)
        return false;
    // `at` throws for a kind without an entry, so a menu command must come from a window that is
    // still in the map.
    const wl_window window = list_wnd_.at(kind);
    if (menu->command == command::print)
        print_window(window);
    else if (menu->command == command::font)
        desk_.change_window_font(font_use::list, window);
    else
        return edit_menu_command(desk_, window, menu->command.as<command>());
    return true;
}

void show_value_list(knowledge store) {
    enum class control { text = 170 };
    const auto values = value_list_text(store);
    if (!values)
        return;
    const tp_valuedlg dialog(dialog_id::value_list, store.config.msg_text("cons_value_dir"));
    // The text has to be in place before `run`, which keeps control until the dialog is closed.
    dialog.set_text(control::text, values->text);
    dialog.run();
}

} // namespace zolt
