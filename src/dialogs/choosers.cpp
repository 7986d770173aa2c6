/*
 * Lets the user pick a name from a list box. The public methods of choosers gather the names, and
 * choose sorts them, runs choose_from_list and reports a cancelled choice in the status line.
 */
#include "dialogs/choosers.h"

#include "dialogs/dialog_id.h"
#include "platform/wl/dialog.h"
#include "store/strings.h"

namespace zolt {
namespace {

enum class control { list = 224 };

} // namespace

std::optional<std::string> choose_from_list(std::string_view caption, std::string_view preselect,
                                            std::vector<std::string> items) {
    if (items.empty())
        return std::nullopt;
    const auto is_preselected = [&](const std::string& item) {
        return rt_equal_nocase(item, preselect);
    };
    std::size_t first = 0;
    if (std::ranges::any_of(items, is_preselected)) {
        items = sort_unique_strings(std::move(items));
        // Searched again after sorting, because sorting moves the items; the first test guarantees
        // a match.
        first =
            static_cast<std::size_t>(std::ranges::find_if(items, is_preselected) - items.begin());
    }

    const tp_valuedlg dialog(dialog_id::pick_from_list, caption);
    const wl_window list = dialog.control(control::list);
    wl_listbox_set_items(list, items);
    wl_listbox_select(list, first);
    const wl_id button = dialog.run([&](const wl_event& event) {
        const auto* notice = std::get_if<e_control>(&event);
        // Activating an entry works like pressing OK.
        if (notice && notice->notice == wl_notice::activated)
            dialog.end(dialog_button::ok);
        return false;
    });
    const auto chosen = wl_listbox_selected_index(list);
    if (button != dialog_button::ok || !chosen)
        return std::nullopt;
    // The index counts in the order shown, so items must not change after the list box is filled.
    return items[*chosen];
}

std::optional<kb_name> choosers::choose_object(object_kind kind, choice_for purpose) {
    // The first use creates an empty entry, which preselects nothing unless a name is empty too.
    // For other the entry is never filled, so it stays that way.
    kb_name& last = last_choices_[{kind, purpose}];
    auto chosen = kind == object_kind::section
                      ? choose("choose_sect", last, store_.kb.sections.names())
                      : choose("choose_param", last, store_.kb.parameters.names());
    if (chosen && purpose != choice_for::other)
        last = *chosen;
    return chosen;
}

std::optional<kb_name> choosers::choose_valued_parameter() {
    return choose("choose_param", "", store_.kb.values.names());
}

std::optional<kb_name> choosers::choose_whatif_parameter() {
    std::vector<kb_name> names;
    for (const evalue& value : store_.kb.values) {
        // Values that came from a rule are left out, so the list can end up empty; choose then
        // reports a cancelled choice without showing a dialog.
        if (!std::holds_alternative<source::rule>(value.source))
            names.push_back(value.name);
    }
    return choose("choose_param", "", std::move(names));
}

std::optional<kb_name> choosers::choose(msg_key caption, std::string_view preselect,
                                        std::vector<kb_name> names) {
    const auto chosen = choose_from_list(store_.config.msg_text(caption), preselect,
                                         sort_unique_strings(std::move(names)));
    // Lower case goes into last_choices_ as well, which does no harm because the preselection
    // ignores case.
    if (chosen)
        return rt_lower(*chosen);
    status_.status_cancelled();
    return std::nullopt;
}

} // namespace zolt
