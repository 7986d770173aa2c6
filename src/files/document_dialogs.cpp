/*
 * Asks the user for choices in modal dialogs. Each function reads the check marks only after OK,
 * and any other way of closing gives an empty result, which callers can tell from every real
 * choice.
 */
#include "files/document_dialogs.h"

#include "dialogs/dialog_id.h"
#include "platform/wl/dialog.h"

namespace zolt {

std::optional<document_kind> ask_new_document_kind() {
    enum class control { kb = 209, log = 210 };
    const tp_valuedlg dialog(dialog_id::new_document);
    if (dialog.run() != dialog_button::ok)
        return std::nullopt;
    if (wl_is_checked(dialog.control(control::kb)))
        return document_kind::kb;
    // Text file is the fallback, taken when neither of the other two is checked.
    return wl_is_checked(dialog.control(control::log)) ? document_kind::log
                                                       : document_kind::textfile;
}

std::optional<log_choices> ask_dialog_parts() {
    // Only the first number is given and the rest count up to 206 for `title`, so a control
    // inserted between them would shift those after it.
    enum class control { pictures = 203, question_answer, advice, title };
    const tp_valuedlg dialog(dialog_id::dialog_parts);
    if (dialog.run() != dialog_button::ok)
        return std::nullopt;
    const auto checked = [&](control box) { return wl_is_checked(dialog.control(box)); };
    return log_choices{.pictures = checked(control::pictures),
                       .question_answer = checked(control::question_answer),
                       .advice = checked(control::advice),
                       .title = checked(control::title)};
}

std::optional<which> ask_one_of_two(const config_facts& config, msg_key key1, msg_key key2) {
    enum class control { first = 199, second = 200 };
    const tp_valuedlg dialog(dialog_id::one_of_two);
    dialog.set_text(control::first, config.msg_text(key1));
    dialog.set_text(control::second, config.msg_text(key2));
    if (dialog.run() != dialog_button::ok)
        return std::nullopt;
    return wl_is_checked(dialog.control(control::first)) ? which::first : which::second;
}

} // namespace zolt
