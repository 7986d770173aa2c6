#pragma once

#include "picctl/pictures_db.h"
#include "platform/wl/dialog.h"

namespace zolt {

enum class pic_mode {
    view,
    /// Dragging also draws out a new hotspot.
    edit,
};

/// The control in which a dialog shows a stored picture and, on request, its hotspots.
class picture_control {
public:
    /// The number of the canvas in every dialog that shows a picture.
    static constexpr wl_id ctl_picture{133};

    /// It may destroy the control.
    using click_handler = std::function<void(const hotspot&)>;

    /// Takes over the dialog's canvas. It starts empty, in view mode, with its hotspots hidden.
    picture_control(const tp_valuedlg& dialog, pictures_db& pictures);
    picture_control(const picture_control&) = delete;
    picture_control& operator=(const picture_control&) = delete;
    ~picture_control();

    /// With its stored scale and origin. A picture that cannot be had leaves the control empty.
    void show_dialog_picture(std::string_view name);

    /// From now on the hotspots are drawn and answer the mouse.
    void show_hotspots(click_handler on_click);

    void set_mode(pic_mode mode);

    /// These change what is shown and not what is stored. An empty control ignores them.
    void set_scale(picture_scale scale);
    void set_origin(pnt origin);

    /// The key of the picture shown, and the picture; empty when there is none.
    const std::string& name() const { return name_; }
    const std::optional<shown_picture>& picture() const { return picture_; }

    wl_size client_size() const;
    void repaint() const;

private:
    bool picctl_eh(const wl_event& event);
    void paint(wl_canvas& canvas) const;
    void mouse_down(pnt point);
    void mouse_move(pnt point);
    void mouse_up(pnt point);

    bool hotspots_shown() const { return picture_ && on_click_; }
    picture_frame frame() const;
    /// The nearest point of the picture as far as it is in sight.
    pnt on_picture(pnt point) const;
    const hotspot* hotspot_at(pnt point) const;

    wl_window window_;
    pictures_db& pictures_;

    std::string name_;
    std::optional<shown_picture> picture_;

    click_handler on_click_;
    pic_mode mode_ = pic_mode::view;

    /// The rubber band, from where the button went down to where the pointer was last seen.
    std::optional<rct> drag_;
};

/// Shows a picture over the whole screen until OK is pressed.
void show_picture_dialog(pictures_db& pictures, std::string_view name);

} // namespace zolt
