#pragma once

// Windows that the program draws itself: child windows, and dialog controls of the class
// canvas_view. Their handlers get `e_update`, `e_size` and the mouse events.

#include "platform/wl/picture.h"
#include "platform/wl/window.h"

#include <optional>

namespace zolt {

struct wl_text_style {
    /// Without one, the desktop's colour for text, and no background.
    std::optional<wl_color> color;
    std::optional<wl_color> background;

    /// Breaks lines between words at the right edge.
    bool wrapped = false;
};

/// What `e_update` paints on, already erased.
class wl_canvas {
public:
    virtual ~wl_canvas() = default;

    /// In the window's font from the top left corner, clipped to the box, with tabs expanded.
    virtual void draw_text(const rct& box, std::string_view text, const wl_text_style& style) = 0;

    /// Stretches the whole picture over the box.
    virtual void draw_picture(const rct& box, const wl_picture& picture) = 0;

    /// Inverts the pixels along the edges, `right` and `bottom` included, so that it shows on any
    /// picture. The corners may be given in any order.
    virtual void invert_outline(const rct& box) = 0;
};

wl_window wl_new_drawn_window(std::string_view caption, const rct& place, wl_handler handler);

/// The size of what can be seen of the drawing.
wl_size wl_visible_size(wl_window window);

/// The room that `draw_text` needs in this window; wrapped when a width is given.
wl_size wl_text_extent(wl_window window, std::string_view text,
                       std::optional<int> wrap_width = std::nullopt);

struct wl_scrolling {
    wl_size extent; ///< Of the whole drawing. Scroll bars appear when it does not fit.
    wl_size line_step;
    wl_size page_step;
};
void wl_set_scrolling(wl_window window, const wl_scrolling& scrolling);

enum class wl_cursor { arrow, pointing_hand, closed_hand };
void wl_set_window_cursor(wl_window window, wl_cursor cursor);

/// Has the window painted again.
void wl_invalidate_window(wl_window window);

} // namespace zolt
