/*
 * Records advice in the log if the mode asks for it, then shows it and turns the user's choice
 * into a reply. A single text goes to the plain text dialog; everything else is turned into
 * objects for an `advice_window` inside a dialog of its own. Both dialogs get the same `why_`
 * callback.
 */
#include "explain/advice_presenter.h"

#include "dialogs/dialog_id.h"
#include "explain/advice_window.h"

namespace zolt {
namespace {

enum class control { why = 179, advice = 182 };

} // namespace

advice_reply advice_presenter::present_advice(const advice_parts& parts, advice_mode mode) {
    // Recorded before the dialog opens, so the entry is there while the user still reads and even
    // if the reply is to stop.
    if (mode == advice_mode::log) {
        for (const advice_part& part : parts)
            log_advice_object(part);
    }
    const std::string& caption = desk_.config.msg_text("adv");
    // A lone picture and several texts without a picture both take the other dialog.
    const bool text_only = parts.size() == 1 && parts.front().kind == part_kind::text;
    const bool stopped = text_only ? desk_.texts.show_advice_text(caption, parts.front().text, why_)
                                   : show_advice_multidialog(caption, parts);
    return stopped ? advice_reply::stop : advice_reply::go_on;
}

void advice_presenter::log_advice_object(const advice_part& part) {
    if (part.kind == part_kind::picture)
        log_.log_advice_picture(part.text);
    else
        log_.log_advice_text(rt_format("%: %", desk_.config.msg_text("adv_name"), part.text));
}

bool advice_presenter::show_advice_multidialog(std::string_view caption,
                                               const advice_parts& parts) const {
    std::vector<advice_object> objects;
    for (const advice_part& part : parts) {
        // A picture that cannot be found still becomes an object, an empty one, so the window
        // keeps a line free in its place.
        if (part.kind == part_kind::picture)
            objects.emplace_back(pictures_.picture_for_control(part.text));
        else
            objects.emplace_back(part.text);
    }

    const tp_valuedlg dialog(dialog_id::advice_pictures, caption);
    dialog.set_text(control::why, "&" + desk_.config.msg_text("why"));
    // Declared after the dialog, so it is destroyed first. It must live until the dialog has run,
    // because its event handler points to it.
    advice_window window(dialog.control(control::advice), desk_.config,
                         desk_.fonts.font(font_use::main));
    window.show(std::move(objects));
    wl_focus_window(dialog.control(control::advice));
    return run_advice_dialog(dialog, control::why, why_);
}

} // namespace zolt
