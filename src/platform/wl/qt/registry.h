#pragma once

// Ties handles to widgets, and is the border at which Qt calls into the program.

#include "platform/wl/task_window.h"

#include <QWidget>

#include <optional>

namespace zolt::qt {

/// The widget's handle, which it is given now if it has none.
wl_window handle_of(QWidget* widget);

/// Raises `rt_error` when the window has gone.
QWidget& widget_of(wl_window window);

/// Also raises `std::bad_cast` when it is another kind of widget.
template <class Widget>
Widget& widget_as(wl_window window) {
    return dynamic_cast<Widget&>(widget_of(window));
}

/// Hands an event to a widget's handler, and says whether that handled it. No exception comes out:
/// one is reported and counts as handled.
bool deliver(QWidget* widget, const wl_event& event);

void set_error_handler(wl_error_handler handler);

/// The number at the end of the object's name in a .ui file.
std::optional<wl_id> id_of(const QObject& object);

template <class Object>
Object* find_by_id(const QObject& parent, wl_id id) {
    for (Object* child : parent.findChildren<Object*>()) {
        if (id_of(*child) == id)
            return child;
    }
    return nullptr;
}

} // namespace zolt::qt
