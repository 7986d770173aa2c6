/*
 * Runs the two modal text dialogs. Each is filled, moved to the last position of its kind, run,
 * and asked for its position while the dialog object still exists, which is why the order of the
 * calls matters.
 */
#include "dialogs/text_dialogs.h"

#include "dialogs/dialog_id.h"

namespace zolt {
namespace {

enum class control { advice_text = 184, why = 185, stop = 186, info_text = 189 };

} // namespace

void text_dialogs::show_info_text(std::string_view caption, std::string_view text) {
    if (text.empty())
        return;
    const tp_valuedlg dialog(dialog_id::info, caption);
    dialog.set_text(control::info_text, text);
    info_.place_dialog(dialog);
    dialog.run();
    info_.remember_dialog_position(dialog);
}

bool text_dialogs::show_advice_text(std::string_view caption, std::string_view text,
                                    const std::function<void()>& why) {
    if (text.empty())
        return false;
    const tp_valuedlg dialog(dialog_id::advice, caption);
    dialog.set_text(control::advice_text, text);
    advice_.place_dialog(dialog);
    const bool stopped = run_advice_dialog(dialog, control::why, why);
    advice_.remember_dialog_position(dialog);
    return stopped;
}

// Why calls back and leaves the dialog open. Another control ends it with its own id, which `run`
// then gives as the result. The Why id is the caller's, but Stop must be 186 in each dialog run
// here.
bool run_advice_dialog(const tp_valuedlg& dialog, wl_id why_button,
                       const std::function<void()>& why) {
    const auto dlg_advice_dialog_eh = [&](const wl_event& event) {
        const auto* pressed = std::get_if<e_control>(&event);
        if (pressed && pressed->control == why_button)
            why();
        else if (pressed)
            dialog.end(pressed->control);
        return pressed != nullptr;
    };
    return dialog.run(dlg_advice_dialog_eh) == control::stop;
}

} // namespace zolt
