#include "dialogs/text_dialogs.h"

#include "dialogs/dialog_id.h"

namespace zolt {
namespace {

enum class control { advice_text = 184, why = 185, stop = 186, info_text = 189 };

wl_id run_at(dialog_position& position, const tp_valuedlg& dialog, wl_handler handler = {}) {
    position.place_dialog(dialog);
    const wl_id button = dialog.run(std::move(handler));
    position.remember_dialog_position(dialog);
    return button;
}

} // namespace

void text_dialogs::show_info_text(std::string_view caption, std::string_view text) {
    if (text.empty())
        return;
    const tp_valuedlg dialog(dialog_id::info, caption);
    dialog.set_text(control::info_text, text);
    run_at(info_, dialog);
}

bool text_dialogs::show_advice_text(std::string_view caption, std::string_view text,
                                    const std::function<void()>& why) {
    if (text.empty())
        return false;
    const tp_valuedlg dialog(dialog_id::advice, caption);
    dialog.set_text(control::advice_text, text);
    const auto dlg_advice_dialog_eh = [&](const wl_event& event) {
        const auto* pressed = std::get_if<e_control>(&event);
        if (pressed && pressed->control == control::why)
            why();
        else if (pressed)
            dialog.end(pressed->control);
        return pressed != nullptr;
    };
    return run_at(advice_, dialog, dlg_advice_dialog_eh) == control::stop;
}

} // namespace zolt
