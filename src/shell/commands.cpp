// What the task window does for each menu command, and what decides whether one is enabled.

#include "checker/checker.h"
#include "dialogs/dialog_id.h"
#include "shell/application.h"

#include <map>

namespace zolt {
namespace {

void show_about_dialog(const config_facts& config) {
    enum class control { text = 222 };
    const tp_valuedlg dialog(dialog_id::about, config.msg_text("abouthead"));
    dialog.set_text(control::text, config.msg_text("abouttxt"));
    dialog.run();
}

} // namespace

bool application::carry_out(command id) {
    using enum command;
    const std::map<command, std::function<void()>> actions{
        // File
        {exit, [&] { close_task_window(); }},

        // Edit
        {font, [&] { (void)desk_.choose_font(font_use::main, desk_.fonts.font(font_use::main)); }},

        // Consult
        {check, [&] { check_knowledge_base(); }},

        // Parameter

        // Section

        // Title

        // Pictures
        {pictures_db, [&] { pictures_menu_.edit_pictures(); }},
        {pack_pictures_db, [&] { pictures_menu_.pack_pictures(); }},

        // Help
        {about, [&] { show_about_dialog(config_); }},
    };
    const auto action = actions.find(id);
    if (action == actions.end())
        return false;
    action->second();
    return true;
}

void application::check_knowledge_base() {
    const check_result result = [&] {
        const wait_cursor waiting;
        return check_kb(desk_);
    }();
    if (const auto* passed = std::get_if<check_passed>(&result))
        desk_.texts.show_info_text(config_.msg_text("chckknow"), passed->report);
    else if (const auto* error = std::get_if<check_error>(&result))
        report_.error_box(error->message);
}

menu_conditions application::conditions() const {
    menu_conditions now;
    now.kb_not_empty = kb_.kb_not_empty();
    now.title_exists = kb_.title.has_value();
    now.section_exists = !kb_.sections.empty();
    now.parameter_exists = !kb_.parameters.empty();
    now.values_exist = !kb_.values.empty();
    return now;
}

} // namespace zolt
