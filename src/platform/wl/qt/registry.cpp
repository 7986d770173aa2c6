/*
 * Maps handles to widgets and back, and passes events to the handler stored under a widget's
 * handle. A widget is registered when its handle is first asked for, and is forgotten when it is
 * disposed of or destroyed. Standard exceptions from a handler are put off to the event loop,
 * where the error handler gets them. All of it works on one shared registry without locking.
 */
#include "platform/wl/qt/registry.h"

#include "platform/rt/error.h"
#include "platform/rt/utility.h"
#include "platform/wl/qt/task_frame.h"
#include "platform/wl/window.h"

#include <QMdiSubWindow>
#include <QTimer>

#include <unordered_map>

namespace zolt {
namespace {

struct entry {
    QWidget* widget = nullptr;
    std::shared_ptr<const wl_handler> handler;
    bool closing = false;
};

struct registry {
    std::unordered_map<wl_window, entry> entries;
    std::unordered_map<const QWidget*, wl_window> handles;
    std::uint64_t handles_given = 0;
    wl_error_handler on_error;
    bool reporting = false;

    // Removes the widget from both maps, which must stay in step. A second call finds nothing and
    // does no harm: a disposed widget is forgotten at once and again when Qt destroys it.
    void forget(const QWidget* widget) {
        if (const auto handle = handles.extract(widget))
            entries.erase(handle.mapped());
    }
};

registry& windows() {
    static registry instance;
    return instance;
}

entry& entry_of(wl_window window) {
    const auto found = windows().entries.find(window);
    if (found == windows().entries.end())
        throw rt_error(rt_code::window_gone);
    return found->second;
}

// The box is put off until the event is over, because none can open in the middle of painting. One
// at a time, since a fault in painting comes again when the box uncovers the window.
void report_later(const std::exception_ptr& error) {
    // While one report is pending or being shown, further errors are dropped.
    if (std::exchange(windows().reporting, true))
        return;
    QTimer::singleShot(0, [error] {
        const scope_exit done([] { windows().reporting = false; });
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            if (windows().on_error)
                windows().on_error(caught);
        }
    });
}

} // namespace

wl_window qt::handle_of(QWidget* widget) {
    registry& all = windows();
    // Numbers start at 1 and are not reused, so an old handle cannot come to mean a newer widget,
    // even one at the same address.
    const auto [handle, added] = all.handles.try_emplace(widget, wl_window{all.handles_given + 1});
    if (added) {
        ++all.handles_given;
        all.entries[handle->second].widget = widget;
        QObject::connect(widget, &QObject::destroyed, [widget] { windows().forget(widget); });
    }
    return handle->second;
}

QWidget& qt::widget_of(wl_window window) {
    return *entry_of(window).widget;
}

bool qt::deliver(QWidget* widget, const wl_event& event) {
    const auto handle = windows().handles.find(widget);
    if (handle == windows().handles.end())
        return false;
    // The copy keeps the handler alive when it closes its own window.
    const auto handler = entry_of(handle->second).handler;
    if (!handler || !*handler)
        return false;

    const bool passive = std::holds_alternative<e_initmenu>(event) ||
                         std::holds_alternative<e_update>(event) ||
                         std::holds_alternative<e_mousemove>(event);
    // Runs on return and after an exception alike, since even a handler that failed may have
    // changed what the commands depend on.
    const scope_exit afterwards([passive] {
        if (!passive)
            task_frame::refresh_commands_soon();
    });
    try {
        return (*handler)(event);
    } catch (const std::exception&) {
        report_later(std::current_exception());
        return true;
    }
}

void qt::set_error_handler(wl_error_handler handler) {
    windows().on_error = std::move(handler);
}

std::optional<wl_id> qt::id_of(const QObject& object) {
    bool is_number = false;
    // The part after the last underscore must be a whole number: "button_12" gives 12, "button_ok"
    // gives nothing.
    const int number = object.objectName().section(u'_', -1).toInt(&is_number);
    return is_number ? std::optional(wl_id(number)) : std::nullopt;
}

bool wl_window_exists(wl_window window) {
    return windows().entries.contains(window);
}

void wl_replace_event_handler(wl_window window, wl_handler handler) {
    // A new object is made rather than the old one changed, so a handler may replace itself while
    // `deliver` is still running it.
    entry_of(window).handler = std::make_shared<const wl_handler>(std::move(handler));
}

void wl_dispose_window(wl_window window) {
    // The mark stops a handler that disposes of the same window again while it handles
    // `e_destroy`.
    if (!wl_window_exists(window) || std::exchange(entry_of(window).closing, true))
        return;
    QWidget* widget = entry_of(window).widget;
    // Sent before the window is forgotten, so that its handler can still use the handle.
    qt::deliver(widget, e_destroy{});

    for (QWidget* inner : widget->findChildren<QWidget*>()) {
        qt::deliver(inner, e_destroy{});
        windows().forget(inner);
    }
    // From here the handle is invalid, although the widget itself lives until Qt carries out the
    // deletion.
    windows().forget(widget);

    // Qt may be in the middle of one of the widget's own functions, so it is deleted later.
    auto* frame = qobject_cast<QMdiSubWindow*>(widget->parentWidget());
    if (frame)
        frame->close();
    else
        widget->hide();
    (frame ? frame : widget)->deleteLater();
    qt::task_frame::refresh_commands_soon();
}

} // namespace zolt
