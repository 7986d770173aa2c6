/*
 * Edits the hotspots of the picture in view, one at a time. `cur_hotid_` tells which one is
 * current, and the two text fields hold its binding until `write_back_hotspot` copies them to the
 * table, when another becomes current or the page is left. Visibility goes to the table at once. A
 * pointer into the table does not survive a change, so each edit copies the hotspot, alters the
 * copy and adds that.
 */
#include "picctl/hotspots_page.h"

#include "checker/type_tests.h"
#include "dialogs/choosers.h"
#include "store/strings.h"

namespace zolt {
namespace {

enum class control {
    hotspot_param = 104,
    hotspot_option = 105,
    choose_param = 106,
    choose_option = 107,
    visible = 109,
    invisible = 110,
    all_visible = 111,
    all_invisible = 112,
    delete_hotspot = 113,
};

} // namespace

void hotspots_page::enter() {
    // The fields are about to be emptied. If an id stayed current, the next write-back would store
    // the empty binding under it.
    cur_hotid_.reset();
    wl_enable_window(dialog.control(control::choose_param), !category_parameters().empty());
    show({});
    view.set_mode(pic_mode::edit);
}

void hotspots_page::leave() {
    view.set_mode(pic_mode::view);
    write_back_hotspot();
}

bool hotspots_page::handle(const e_control& event) {
    switch (event.control.as<control>()) {
    case control::hotspot_param:
        // What is typed as the parameter decides whether there are options to choose from.
        enable_option_chooser();
        return true;
    case control::choose_param:
        choose_hotspot_parameter();
        return true;
    case control::choose_option:
        choose_hotspot_option();
        return true;
    case control::visible:
        set_visibility(hotspot_visibility::visible);
        return true;
    case control::invisible:
        set_visibility(hotspot_visibility::invisible);
        return true;
    case control::all_visible:
        set_all(hotspot_visibility::visible);
        return true;
    case control::all_invisible:
        set_all(hotspot_visibility::invisible);
        return true;
    case control::delete_hotspot:
        delete_hotspot();
        return true;
    default:
        return false;
    }
}

void hotspots_page::make_current(int id) {
    // Must come first, while the fields still hold the binding of the previous hotspot; `show`
    // overwrites them.
    write_back_hotspot();
    cur_hotid_ = id;
    if (const hotspot* spot = current())
        show(*spot);
}

// The visibility needs no writing back: the radio buttons and the table change together.
void hotspots_page::write_back_hotspot() {
    // Does nothing when no hotspot is current or the table no longer has it.
    if (const hotspot* spot = current()) {
        hotspot edited = *spot;
        edited.binding = {dialog.text(control::hotspot_param),
                          dialog.text(control::hotspot_option)};
        pictures.hotspots().add_hotspot(std::move(edited));
    }
}

const hotspot* hotspots_page::current() const {
    // The id is sought under the picture now in view, so a write-back must happen before the view
    // turns to another picture.
    return cur_hotid_ ? pictures.hotspots().find_hotspot(view.name(), *cur_hotid_) : nullptr;
}

void hotspots_page::show(const hotspot& spot) const {
    dialog.set_text(control::hotspot_param, spot.binding.parameter);
    dialog.set_text(control::hotspot_option, spot.binding.option);
    show_visibility(spot.visibility);
    enable_option_chooser();
}

void hotspots_page::show_visibility(hotspot_visibility visibility) const {
    const bool visible = visibility == hotspot_visibility::visible;
    wl_set_checked(dialog.control(visible ? control::visible : control::invisible), true);
}

void hotspots_page::set_visibility(hotspot_visibility visibility) {
    if (const hotspot* spot = current()) {
        hotspot edited = *spot;
        edited.visibility = visibility;
        pictures.hotspots().add_hotspot(std::move(edited));
        // The outline comes or goes with the visibility.
        view.repaint();
    }
}

void hotspots_page::set_all(hotspot_visibility visibility) {
    pictures.hotspots().set_all_hotspots(view.name(), visibility);
    // The current hotspot is among those changed, so the buttons must follow.
    show_visibility(visibility);
    view.repaint();
}

void hotspots_page::delete_hotspot() {
    // The id is forgotten along with the hotspot, because ids are used again. If 2 were deleted
    // but stayed current, a new hotspot could get id 2, and the next write-back would give it the
    // old text.
    if (const auto id = std::exchange(cur_hotid_, std::nullopt)) {
        pictures.hotspots().remove_hotspot(view.name(), *id);
        view.repaint();
    }
}

std::vector<kb_name> hotspots_page::category_parameters() const {
    std::vector<kb_name> names;
    for (const vars& parameter : kb.parameters) {
        if (parameter.type == par_type::category)
            names.push_back(parameter.name);
    }
    return names;
}

std::vector<kb_name> hotspots_page::options_of_field() const {
    const std::string name = trim_blanks(dialog.text(control::hotspot_param));
    const vars* parameter = kb.parameters.find(name);
    // Only the exact spelling counts, whatever else `find` may accept. An unknown parameter has no
    // options, which disables the chooser.
    if (!parameter || parameter->name != name)
        return {};
    return category_options(kb, name).value_or(std::vector<kb_name>{});
}

void hotspots_page::choose_hotspot_parameter() const {
    if (const auto name =
            choose_from_list(config.msg_text("choose_param"), "", category_parameters())) {
        dialog.set_text(control::hotspot_param, *name);
        // The new parameter may have options where the old text had none.
        enable_option_chooser();
    }
}

void hotspots_page::choose_hotspot_option() const {
    const std::string caption =
        config.msg_format("choose_paropt", dialog.text(control::hotspot_param));
    // Without a choice the field keeps its text.
    if (const auto name = choose_from_list(caption, "", options_of_field()))
        dialog.set_text(control::hotspot_option, *name);
}

void hotspots_page::enable_option_chooser() const {
    // Asks the same function that fills the chooser, so the button is enabled just when the list
    // would not be empty.
    wl_enable_window(dialog.control(control::choose_option), !options_of_field().empty());
}

} // namespace zolt
