/*
 * Turns an Insert command into the text for the caret by way of one list or file dialog. The
 * editor itself is not touched: an empty result tells the caller to leave its text alone.
 */
#include "editor/insert_menu.h"

#include "platform/wl/standard_dialogs.h"
#include "store/strings.h"

namespace zolt {
namespace {

// The templates are one message whose entries are parted by semicolons, so "a;b" offers two lines
// and an entry cannot contain a semicolon itself.
std::optional<std::string> choose_template(const config_facts& config, msg_key caption,
                                           msg_key templates) {
    const std::string& title = config.msg_text(caption);
    return choose_from_list(title, "", split_at_semicolon(config.msg_text(templates)));
}

// The double quotes become part of the inserted text: choosing a.txt gives "a.txt" with its
// quotes.
std::optional<std::string> choose_quoted_file(const config_facts& config) {
    const auto file = wl_open_file_dialog(
        {config.msg_text("ins_file"), {{config.msg_text("ins_all_file"), "*.*"}}, "*.*", ""});
    return file ? std::optional('"' + *file + '"') : std::nullopt;
}

} // namespace

std::optional<std::string>
choose_insertion(workspace& desk, command id,
                 const std::function<std::vector<std::string>()>& picture_names) {
    switch (id) {
    case command::insert_parameter:
        return desk.choose.choose_object(object_kind::parameter, choice_for::editing);
    case command::insert_section:
        return desk.choose.choose_object(object_kind::section, choice_for::editing);
    case command::insert_picture:
        // The names are asked for only when this command is chosen, so the list is as fresh as the
        // call.
        return choose_from_list(desk.config.msg_text("ins_pic"), "", picture_names());
    case command::insert_action:
        return choose_template(desk.config, "ins_act", "actlist");
    case command::insert_function:
        return choose_template(desk.config, "ins_func", "funclist");
    case command::insert_file:
        return choose_quoted_file(desk.config);
    default:
        return std::nullopt;
    }
}

} // namespace zolt
