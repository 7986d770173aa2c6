#pragma once

#include "picctl/shown_picture.h"
#include "platform/wl/canvas.h"
#include "store/config_facts.h"

namespace zolt {

/// A text, or a picture unless it is missing.
using advice_object = std::variant<std::string, std::optional<shown_picture>>;

/// The scrolling area in which the texts and pictures of an advice stand one below the other.
class advice_window {
public:
    /// Takes over a canvas, and starts empty.
    advice_window(wl_window canvas, const config_facts& config, const wl_font& font);
    advice_window(const advice_window&) = delete;
    advice_window& operator=(const advice_window&) = delete;
    ~advice_window();

    void show(std::vector<advice_object> objects);

private:
    bool multiadv_eh(const wl_event& event);
    void lay_out();
    wl_size size_of(const advice_object& object, int width) const;
    void paint_advice(const e_update& update) const;

    wl_window window_;
    std::vector<advice_object> objects_;
    std::vector<rct> bands_; ///< One for each object.
    int line_height_ = 0;
    int picture_height_ = 0;
};

} // namespace zolt
