#include "picctl/picture_control.h"

#include "dialogs/dialog_id.h"
#include "platform/wl/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zolt {
namespace {

// A hand that moves no farther than this while the button is down has clicked.
constexpr int band_min_size = 5;

bool is_drag(const rct& band) {
    return std::abs(band.width()) > band_min_size || std::abs(band.height()) > band_min_size;
}

} // namespace

picture_control::picture_control(const tp_valuedlg& dialog, pictures_db& pictures)
    : window_(dialog.control(ctl_picture)), pictures_(pictures) {
    wl_replace_event_handler(window_, [this](const wl_event& event) { return picctl_eh(event); });
}

picture_control::~picture_control() {
    if (wl_window_exists(window_))
        wl_replace_event_handler(window_, {});
}

void picture_control::show_dialog_picture(std::string_view name) {
    const wait_cursor waiting;
    picture_ = pictures_.picture_for_control(name);
    name_ = picture_ ? picture_key(name) : "";
    drag_.reset();
    repaint();
}

void picture_control::show_hotspots(click_handler on_click) {
    on_click_ = std::move(on_click);
    repaint();
}

void picture_control::set_mode(pic_mode mode) {
    mode_ = mode;
    drag_.reset();
    repaint();
}

void picture_control::set_scale(picture_scale scale) {
    if (picture_)
        picture_->scale = scale;
    repaint();
}

void picture_control::set_origin(pnt origin) {
    if (picture_)
        picture_->origin = origin;
    repaint();
}

wl_size picture_control::client_size() const {
    return wl_visible_size(window_);
}

void picture_control::repaint() const {
    wl_invalidate_window(window_);
}

bool picture_control::picctl_eh(const wl_event& event) {
    const auto* down = std::get_if<e_mousedown>(&event);
    const auto* up = std::get_if<e_mouseup>(&event);
    if (const auto* update = std::get_if<e_update>(&event))
        paint(update->canvas);
    else if (const auto* move = std::get_if<e_mousemove>(&event))
        mouse_move(move->point);
    else if (down && down->button == wl_button::left)
        mouse_down(down->point);
    else if (up && up->button == wl_button::left)
        mouse_up(up->point);
    else
        return false;
    return true;
}

void picture_control::paint(wl_canvas& canvas) const {
    if (!picture_)
        return;
    canvas.draw_picture(frame().area, picture_->picture);
    if (!hotspots_shown())
        return;
    for (const rct& outline : pictures_.hotspots().outlines(name_, frame()))
        canvas.invert_outline(outline);
    if (drag_)
        canvas.invert_outline(*drag_);
}

void picture_control::mouse_down(pnt point) {
    if (hotspots_shown() && mode_ == pic_mode::edit) {
        const pnt corner = on_picture(point);
        drag_ = rct{corner.x, corner.y, corner.x, corner.y};
        repaint();
    }
    wl_set_window_cursor(window_, drag_ ? wl_cursor::pointing_hand : wl_cursor::arrow);
}

void picture_control::mouse_move(pnt point) {
    if (!drag_) {
        wl_set_window_cursor(window_,
                             hotspot_at(point) ? wl_cursor::pointing_hand : wl_cursor::arrow);
        return;
    }
    const pnt corner = on_picture(point);
    drag_->right = corner.x;
    drag_->bottom = corner.y;
    wl_set_window_cursor(window_, wl_cursor::closed_hand);
    repaint();
}

void picture_control::mouse_up(pnt point) {
    const auto band = std::exchange(drag_, std::nullopt);
    if (band)
        repaint();
    if (band && is_drag(*band)) {
        pictures_.hotspots().new_hotspot_from_drag(name_, frame(), *band);
    } else if (const hotspot* spot = hotspot_at(point)) {
        // Copies, because the handler may change the table or destroy this control.
        const click_handler report = on_click_;
        const hotspot clicked = *spot;
        report(clicked);
    }
}

picture_frame picture_control::frame() const {
    return picture_ ? picture_->frame_in(client_size()) : picture_frame{};
}

// The window keeps the mouse while the button is down, so a band could reach past the control,
// and a fitted picture may leave part of the control blank. The band stops at the edge of the
// part of the picture that is in sight, so that a hotspot lies only where it can be seen.
pnt picture_control::on_picture(pnt point) const {
    const rct area = frame().area;
    const wl_size client = client_size();
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.right, client.width) - 1;
    const int bottom = std::min(area.bottom, client.height) - 1;
    // With nothing of the picture in sight the band stays a point, which makes no hotspot.
    if (right < left || bottom < top)
        return {left, top};
    return {std::clamp(point.x, left, right), std::clamp(point.y, top, bottom)};
}

// The window keeps the mouse while the button is down, so the point may lie outside it.
const hotspot* picture_control::hotspot_at(pnt point) const {
    const wl_size client = client_size();
    if (!hotspots_shown() || point.x < 0 || point.y < 0 || point.x >= client.width ||
        point.y >= client.height)
        return nullptr;
    return pictures_.hotspots().hotspot_under_point(name_, frame(), point);
}

void show_picture_dialog(pictures_db& pictures, std::string_view name) {
    const tp_valuedlg dialog(dialog_id::picture);
    picture_control control(dialog, pictures);
    control.show_dialog_picture(name);
    wl_window_to_screen(dialog.window());
    dialog.run();
}

} // namespace zolt
