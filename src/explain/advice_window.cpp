/*
 * Stacks the texts and pictures of an advice in a scrolling canvas. `show` takes the objects,
 * `lay_out` gives each a band and sets the scrolling range, and `paint_advice` draws the bands
 * that the update touches. Bands and objects share their indexes, so the layout must be redone
 * whenever the objects or the window size change.
 */
#include "explain/advice_window.h"

#include "platform/rt/number.h"

namespace zolt {
namespace {

constexpr int margin = 6;

// For a definition file that gives no usable height.
constexpr int usual_picture_lines = 20;

int picture_lines(const config_facts& config) {
    // A height that is missing, unreadable, zero or negative falls back to the usual number of
    // lines.
    const auto lines = rt_text_to_integer(config.txt1_text("pic_height").value_or(""));
    return lines && *lines > 0 ? *lines : usual_picture_lines;
}

} // namespace

advice_window::advice_window(wl_window canvas, const config_facts& config, const wl_font& font)
    : window_(canvas) {
    wl_put_window_font(window_, font);
    // Measured after the font is set, since both heights derive from it. With lines of 16 and 20
    // of them, a picture gets 320.
    line_height_ = wl_text_extent(window_, "Y").height;
    picture_height_ = line_height_ * picture_lines(config);
    // The handler keeps `this`, so the destructor has to take it off again.
    wl_replace_event_handler(window_, [this](const wl_event& event) { return multiadv_eh(event); });
}

advice_window::~advice_window() {
    // The dialog may have destroyed the canvas already, and then there is no handler left to
    // remove.
    if (wl_window_exists(window_))
        wl_replace_event_handler(window_, {});
}

void advice_window::show(std::vector<advice_object> objects) {
    objects_ = std::move(objects);
    lay_out();
    wl_invalidate_window(window_);
}

bool advice_window::multiadv_eh(const wl_event& event) {
    if (const auto* update = std::get_if<e_update>(&event))
        paint_advice(*update);
    else if (std::holds_alternative<e_size>(event))
        lay_out();
    else
        return false;
    return true;
}

void advice_window::lay_out() {
    // A margin is kept on both sides: 200 leaves 188. The lower bound of 1 keeps the width
    // positive in a window narrower than its margins.
    const int width = std::max(1, wl_visible_size(window_).width - 2 * margin);
    bands_.clear();
    int top = margin;
    for (const advice_object& object : objects_) {
        const wl_size size = size_of(object, width);
        // Objects 30 and 50 high get the bands 6 to 36 and 42 to 92, and the extent ends at 98
        // with the last margin.
        bands_.push_back({margin, top, margin + size.width, top + size.height});
        top += size.height + margin;
    }
    wl_set_scrolling(
        window_,
        {.extent = {0, top}, .line_step = {0, line_height_}, .page_step = {0, picture_height_}});
}

// The window does not scroll sideways, so even a picture that keeps its scale must not be wider.
wl_size advice_window::size_of(const advice_object& object, int width) const {
    if (const auto* text = std::get_if<std::string>(&object))
        return {width, wl_text_extent(window_, *text, width).height};
    const auto& shown = std::get<std::optional<shown_picture>>(object);
    // A missing picture takes the height of one line, which stays blank when painted.
    if (!shown)
        return {width, line_height_};
    // The frame is as high as the picture itself, so the width alone can limit it. Other pictures
    // must also fit into `picture_height_`.
    if (shown->scale == picture_scale::keep)
        return fit_in_frame({width, shown->extent.height}, shown->extent);
    return fit_in_frame({width, picture_height_}, shown->picture.size());
}

void advice_window::paint_advice(const e_update& update) const {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const rct& band = bands_[i];
        // A band that merely meets the edge of the updated area has nothing to draw there.
        if (band.bottom <= update.area.top || band.top >= update.area.bottom)
            continue;
        if (const auto* text = std::get_if<std::string>(&objects_[i]))
            update.canvas.draw_text(band, *text, {.wrapped = true});
        else if (const auto& shown = std::get<std::optional<shown_picture>>(objects_[i]))
            update.canvas.draw_picture(band, shown->picture);
    }
}

} // namespace zolt
