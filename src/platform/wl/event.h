#pragma once

#include "platform/wl/types.h"

#include <functional>
#include <variant>

namespace zolt {

class wl_canvas;

/// The task window is on the screen for the first time.
struct e_create {};

/// The window is about to go, whatever the reason. Its handle is still good.
struct e_destroy {};

/// A child window has become the active one.
struct e_getfocus {};

/// The user wants the window closed. Unless this is handled, it is.
struct e_closerequest {};

/// A command from a menu, the tool bar or a key. The active child window gets it first, and the
/// task window gets what that leaves unhandled.
struct e_menu {
    wl_id command;
};

/// To the task window: something has happened that may change which commands are enabled.
struct e_initmenu {};

enum class wl_notice {
    clicked,   ///< A button, radio button or check box.
    activated, ///< A double click in a list.
    changed,   ///< The user changed a selection, a text or a position.
};

/// From a control to its dialog.
struct e_control {
    wl_id control;
    wl_notice notice = wl_notice::clicked;
};

/// A drawn window has a new size.
struct e_size {
    wl_size size;
};

/// Part of a drawn window is to be painted. Like those of the mouse, its coordinates are those of
/// the whole drawing, wherever that is scrolled to.
struct e_update {
    wl_canvas& canvas;
    rct area;
};

enum class wl_button { left, right, middle };

struct e_mousedown {
    pnt point;
    wl_button button = wl_button::left;
};

struct e_mouseup {
    pnt point;
    wl_button button = wl_button::left;
};

struct e_mousedbl {
    pnt point;
    wl_button button = wl_button::left;
};

struct e_mousemove {
    pnt point;
};

using wl_event =
    std::variant<e_create, e_destroy, e_getfocus, e_closerequest, e_menu, e_initmenu, e_control,
                 e_size, e_update, e_mousedown, e_mouseup, e_mousedbl, e_mousemove>;

/// Says whether it handled the event. It may close its own window.
using wl_handler = std::function<bool(const wl_event&)>;

} // namespace zolt
