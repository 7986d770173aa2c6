#pragma once

// What can be done with any window, dialog or control.

#include "platform/wl/event.h"
#include "platform/wl/font.h"

#include <string>
#include <string_view>

namespace zolt {

bool wl_window_exists(wl_window window);

/// Closes a window without asking; it gets `e_destroy`. Nothing happens when it has already gone.
void wl_dispose_window(wl_window window);

void wl_replace_event_handler(wl_window window, wl_handler handler);

/// The caption of a window; the contents or the label of a control.
std::string wl_window_text(wl_window window);
void wl_put_window_text(wl_window window, std::string_view text);

wl_font wl_window_font(wl_window window);
void wl_put_window_font(wl_window window, const wl_font& font);

/// Brings the window to the front, restored if it was minimised, and gives it the keyboard. The
/// text of a one-line field is selected, so that typing replaces it.
void wl_focus_window(wl_window window);

void wl_enable_window(wl_window window, bool enabled);
void wl_show_window(wl_window window, bool shown);

/// The top left corner of a dialog's frame on the screen.
pnt wl_window_position(wl_window window);
void wl_move_window(wl_window window, pnt position);

/// Has a dialog that is not shown yet cover the whole screen, without a frame.
void wl_window_to_screen(wl_window window);

/// Shows the wait cursor while it lives. Boxes and dialogs that open meanwhile have the usual one.
class [[nodiscard]] wait_cursor {
public:
    wait_cursor();
    wait_cursor(const wait_cursor&) = delete;
    wait_cursor& operator=(const wait_cursor&) = delete;
    ~wait_cursor();
};

} // namespace zolt
