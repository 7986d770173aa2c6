/*
 * Shows message boxes, questions and file texts as modal dialogs. Both question functions go
 * through ask, which runs the dialog until a control is pressed and turns that control's number
 * into an answer.
 */
#include "dialogs/boxes.h"

#include "dialogs/dialog_id.h"
#include "platform/wl/dialog.h"
#include "platform/wl/standard_dialogs.h"
#include "store/strings.h"

namespace zolt {
namespace {

enum class control { yes = 213, no = 214, question = 217, file_text = 220 };

answer ask(dialog_id id, const config_facts& config, std::string_view question) {
    const tp_valuedlg dialog(id, config.txt1_text("headtitle").value_or(""));
    dialog.set_text(control::question, question);
    const wl_id button = dialog.run([&](const wl_event& event) {
        // Whichever control sends an event ends the dialog, and its number becomes the result of
        // run.
        const auto* pressed = std::get_if<e_control>(&event);
        if (pressed)
            dialog.end(pressed->control);
        return pressed != nullptr;
    });
    if (button == control::yes)
        return answer::yes;
    // Anything but the two known buttons becomes cancel, which ask_yes_no then turns into false
    // because it accepts nothing but yes.
    return button == control::no ? answer::no : answer::cancel;
}

} // namespace

void screen_boxes::info_box(std::string_view caption, std::string_view text) {
    wl_info_box_titled(caption, text);
}

void screen_boxes::stop_box(std::string_view text) {
    wl_error_box(text);
}

answer ask_yes_no_cancel(const config_facts& config, std::string_view question) {
    return ask(dialog_id::yes_no_cancel, config, question);
}

bool ask_yes_no(const config_facts& config, std::string_view question) {
    return ask(dialog_id::yes_no, config, question) == answer::yes;
}

void show_file_text(std::string_view text, std::string_view file) {
    const tp_valuedlg dialog(dialog_id::display, file_name_part(file));
    dialog.set_text(control::file_text, text);
    dialog.run();
}

} // namespace zolt
