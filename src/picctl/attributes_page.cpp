/*
 * Edits the name, scale and origin of one stored picture. Scale and origin go to `view` as soon as
 * a control changes, while the name stays in its field until `save` stores all three together.
 * `enter` must come first: it sets `old_picname_`, the name under which the picture is stored, and
 * without it `save` and `leave` do nothing.
 */
#include "picctl/attributes_page.h"

#include <algorithm>

namespace zolt {
namespace {

enum class control {
    page = 114,
    save_as_label = 115,
    picture_name = 116,
    keep_scale = 117,
    fit_in_frame = 118,
    origin_y_bar = 119,
    origin_x_bar = 120,
    origin_x_label = 123,
    origin_y_label = 124,
};

} // namespace

attributes_page::attributes_page(const page_parts& parts, database_page& list)
    : page_parts(parts), list_(list) {
    dialog.set_text(control::save_as_label, config.msg_text("savepicture"));
    wl_restrict_to_lower_case(dialog.control(control::picture_name));
}

void attributes_page::enter() {
    const auto& shown = view.picture();
    // With no picture in view a selected name is ignored, and the page is disabled.
    old_picname_ = shown ? list_.selected_name() : std::nullopt;
    wl_enable_window(dialog.control(control::page), old_picname_.has_value());
    dialog.set_text(control::picture_name, old_picname_.value_or(""));
    if (!shown || !old_picname_)
        return;

    // The origin may have been set while the dialog was larger.
    const auto set_bar = [&](control bar, int position, int client) {
        // An origin of 300 in a client 200 wide passes 300 as the limit, so that the thumb can
        // stand there.
        wl_scrollbar_set_thumb(dialog.control(bar), position, std::max(position, client));
    };
    set_bar(control::origin_x_bar, shown->origin.x, view.client_size().width);
    set_bar(control::origin_y_bar, shown->origin.y, view.client_size().height);
    show_origin(shown->origin);
    const bool kept = shown->scale == picture_scale::keep;
    wl_set_checked(dialog.control(kept ? control::keep_scale : control::fit_in_frame), true);
}

// What was not stored must not stay in view: a hotspot drawn on it would belong to another scale.
void attributes_page::leave() {
    // When nothing was stored, the old name is selected again and the stored picture replaces the
    // changed one in view.
    if (old_picname_)
        list_.refresh(save().value_or(*old_picname_));
}

bool attributes_page::handle(const e_control& event) {
    switch (event.control.as<control>()) {
    case control::keep_scale:
        view.set_scale(picture_scale::keep);
        return true;
    case control::fit_in_frame:
        view.set_scale(picture_scale::fit);
        return true;
    case control::origin_x_bar:
    case control::origin_y_bar:
        origin_changed();
        return true;
    default:
        return false;
    }
}

std::optional<std::string> attributes_page::save() {
    const auto& shown = view.picture();
    if (!old_picname_ || !shown)
        return std::nullopt;
    std::string name = dialog.text(control::picture_name);
    // The question is put only for a different key; otherwise the picture would be found in its
    // own way.
    if (picture_key(name) != *old_picname_ && !list_.may_store_under(name))
        return std::nullopt;
    if (!pictures.save_picture_attributes(*old_picname_, name, shown->scale, shown->origin))
        return std::nullopt;
    return name;
}

void attributes_page::origin_changed() {
    // Both bars are read whichever moved, as the view takes the origin as a whole.
    const pnt origin{wl_scrollbar_thumb(dialog.control(control::origin_x_bar)),
                     wl_scrollbar_thumb(dialog.control(control::origin_y_bar))};
    show_origin(origin);
    view.set_origin(origin);
}

void attributes_page::show_origin(pnt origin) const {
    dialog.set_text(control::origin_x_label, rt_format("X = %", origin.x));
    dialog.set_text(control::origin_y_label, rt_format("Y = %", origin.y));
}

} // namespace zolt
