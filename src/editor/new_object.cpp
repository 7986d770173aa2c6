/*
 * Asks for the name of a new parameter or section and builds the text of its declaration from
 * message templates. Both dialogs fill their controls first and then share one routine that runs
 * the dialog and checks the name. Nothing is stored here: the name and the text go back to the
 * caller, and an empty result means that there is nothing to open.
 */
#include "editor/new_object.h"

#include "dialogs/dialog_id.h"
#include "platform/wl/dialog.h"
#include "store/strings.h"

#include <array>

namespace zolt {
namespace {

enum class control {
    section_name = 166,
    section_name_label = 168,
    parameter_name = 173,
    type = 174,
    parameter_name_label = 175,
    type_label = 176,
};

struct type_template {
    token type;
    msg_key text;
};

// In the order of the list "p_typel", however a definition file words its lines.
constexpr std::array<type_template, 4> type_templates{{
    {token::fact, "p_bool"},
    {token::category, "p_cat"},
    {token::phrase, "p_text"},
    {token::number, "p_numb"},
}};

/// Runs the dialog, which does not take OK while the name field is empty.
std::optional<kb_name> ask_new_name(knowledge store, const tp_valuedlg& dialog, control field,
                                    object_kind kind) {
    wl_focus_window(dialog.control(field));
    // Returning true for OK on an empty field keeps the dialog open after the box, with the focus
    // back in the field. Other events return false and take their usual course.
    const wl_id button = dialog.run([&](const wl_event& event) {
        const auto* pressed = std::get_if<e_control>(&event);
        if (!pressed || pressed->control != dialog_button::ok || !dialog.text(field).empty())
            return false;
        store.report.error_box_key("p_noname");
        wl_focus_window(dialog.control(field));
        return true;
    });
    if (button != dialog_button::ok)
        return std::nullopt;

    // The handler tests the text untrimmed, so a name of blanks alone gets past it and is caught
    // only here. By now the dialog has ended, so a name that is blank or taken means starting
    // again.
    kb_name name = trim_blanks(dialog.text(field));
    if (name.empty())
        store.report.error_box_key("p_noname");
    else if (store.kb.source_of(kind, name))
        store.report.error_box_key(kind == object_kind::section ? msg_key("s_exist") : "p_exist");
    else
        return name;
    return std::nullopt;
}

} // namespace

std::optional<new_object> new_parameter_dialog(knowledge store, std::string_view preset) {
    const config_facts& config = store.config;
    const tp_valuedlg dialog(dialog_id::new_parameter);
    dialog.set_text(control::parameter_name_label, config.msg_text("p_name"));
    dialog.set_text(control::type_label, config.msg_text("p_type"));
    dialog.set_text(control::parameter_name, preset);
    const wl_window types = dialog.control(control::type);
    wl_listbox_set_items(types, split_at_semicolon(config.msg_text("p_typel")));
    // The first type is preselected, so pressing OK at once still yields a type.
    wl_listbox_select(types, 0);

    const auto name = ask_new_name(store, dialog, control::parameter_name, object_kind::parameter);
    const auto line = wl_listbox_selected_index(types);
    // The list comes from a message and can have more lines than there are templates. With five
    // lines, choosing the last gives index 4, which has no entry in the table, and no object is
    // made.
    if (!name || !line || *line >= type_templates.size())
        return std::nullopt;
    // The position alone links the line to its template: index 2 gives the phrase token and the
    // text "p_text", whatever the line says.
    const auto& [type, text] = type_templates.at(*line);
    return new_object{*name,
                      rt_fill("%%", {config.msg_format("p_decl", *name, config.token_text({type})),
                                     config.msg_text(text)})};
}

std::optional<new_object> new_section_dialog(knowledge store) {
    const tp_valuedlg dialog(dialog_id::new_section);
    dialog.set_text(control::section_name_label, store.config.msg_text("p_name"));
    const auto name = ask_new_name(store, dialog, control::section_name, object_kind::section);
    if (!name)
        return std::nullopt;
    return new_object{*name, store.config.msg_format("s_decl", *name)};
}

} // namespace zolt
