/*
 * Drives the program from the events of its task window. Creation runs the start-up, an opening
 * menu has its commands enabled afresh, and a menu command goes to `carry_out`. A close request
 * disposes of the window only if the documents agree to close, and the destruction that follows
 * saves the settings.
 */
#include "shell/application.h"

#include "platform/rt/path.h"
#include "platform/wl/task_window.h"
#include "store/definition_file.h"

namespace zolt {
namespace {

// The splash window lasts this long only when a box holds up the start.
constexpr int splash_milliseconds = 6000;

} // namespace

application::application(command_line arguments)
    : arguments_(std::move(arguments)),
      task_window_(wl_open_task_window(
          "VAZIZ", [this](const wl_event& event) { return task_win_eh(event); },
          [this](const std::exception& error) { report_uncaught(error); })) {}

// The `e_destroy` raised here runs `shut_down`, which still finds all members alive, since they
// are destroyed after this body. If the window has already gone, nothing happens.
application::~application() {
    wl_dispose_window(task_window_);
}

bool application::task_win_eh(const wl_event& event) {
    if (const auto* menu = std::get_if<e_menu>(&event))
        return carry_out(menu->command.as<command>());

    if (std::holds_alternative<e_initmenu>(event)) {
        for (const auto& [id, enabled] : menu_state(conditions()))
            wl_enable_menu_command(id, enabled);
    } else if (std::holds_alternative<e_create>(event)) {
        start_up();
    } else if (std::holds_alternative<e_closerequest>(event)) {
        close_task_window();
    } else if (std::holds_alternative<e_destroy>(event)) {
        shut_down();
    }
    return true;
}

void application::start_up() {
    desk_.fonts.load_settings();
    const wl_window splash = wl_open_splash_window(splash_milliseconds);
    // Without a current directory, the program's own is used. `report_` gets its file name before
    // it is handed to the loader below.
    const std::string work_dir = rt_dir_current().value_or(rt_path_directory(rt_program_path()));
    report_.set_error_filename(rt_path_join(work_dir, "zolt.err"));
    const std::string message =
        load_definition_file(config_, report_, std::string(definition_file_name));
    wl_dispose_window(splash);
    tp_msgwin_write(message);
    documents_.kb().load_or_new_kb(arguments_.directory, arguments_.file);
}

void application::close_task_window() {
    if (documents_.close_all())
        wl_dispose_window(task_window_);
}

void application::shut_down() {
    pictures_.pictures_shutdown();
    desk_.fonts.save_settings();
}

// The two types with a code of their own are told apart first; anything else is shown by its
// `what()` text.
void application::report_uncaught(const std::exception& error) const {
    if (const auto* coded = dynamic_cast<const rt_error*>(&error))
        report_.show_runtime_error(coded->code());
    else if (dynamic_cast<const std::bad_alloc*>(&error))
        report_.show_runtime_error(rt_code::out_of_memory);
    else
        report_.error_box(error.what());
}

} // namespace zolt
