#pragma once

// The program's one main window, laid out in resources/task_window.ui: the menu, the tool bar, the
// area of the child windows, the message window and the status line.

#include "platform/wl/event.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

/// The toolkit. One must exist for as long as any window does.
class wl_application {
public:
    /// Takes the toolkit's own options out of the arguments, which must outlive it.
    wl_application(int& argc, char** argv, std::string_view name);
    ~wl_application();

private:
    struct toolkit;
    std::unique_ptr<toolkit> toolkit_;
};

/// Delivers events until the task window has gone.
void wl_run_application();

using wl_error_handler = std::function<void(const std::exception&)>;

/// Opens the task window, which gets `e_create` once events are being delivered. An exception that
/// leaves the handler of any window goes to `on_error`, and the program goes on.
wl_window wl_open_task_window(std::string_view caption, wl_handler handler,
                              wl_error_handler on_error);

/// `wl_window::none` when there is no such window.
wl_window wl_task_window();
wl_window wl_active_child();

/// The size of the area in which the child windows lie.
wl_size wl_client_area();

/// For the menu item, the tool-bar button and the key alike.
void wl_enable_menu_command(wl_id command, bool enabled);

/// Shows one of the task window's pop-up menus at a point of a child window.
void wl_track_popup(wl_window child, wl_id menu, pnt point);

enum class wl_status_field { left, right };
void tp_toolbar_put_value(wl_status_field field, std::string_view text);
std::string tp_toolbar_value(wl_status_field field);

void tp_msgwin_write(std::string_view text);

/// Shows the splash picture until the window is disposed of or the time is up.
wl_window wl_open_splash_window(int milliseconds);

} // namespace zolt
