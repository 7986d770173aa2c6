// What the task window does for each menu command, and what decides whether one is enabled.

#include "checker/checker.h"
#include "dialogs/dialog_id.h"
#include "platform/wl/help.h"
#include "platform/wl/printing.h"
#include "platform/wl/task_window.h"
#include "shell/application.h"

#include <array>

namespace zolt {
namespace {

void show_help(help_context topic) {
    wl_help_topic(wl_help_file::of_program(), topic);
}

// The caption and the text are messages looked up in the configuration by key. The number is that
// of the control in the dialog that takes the text.
void show_about_dialog(const config_facts& config) {
    enum class control { text = 222 };
    const tp_valuedlg dialog(dialog_id::about, config.msg_text("abouthead"));
    dialog.set_text(control::text, config.msg_text("abouttxt"));
    dialog.run();
}

} // namespace

// Looks the command up in a table and runs its action. The result is false for a command that has
// no entry, such as undo, copy or print, and `task_win_eh` hands that result on as its own. A new
// menu command needs an entry here, and a place in `menu_state` too if it is not always enabled.
bool application::carry_out(command id) {
    using enum command;
    using action = void (*)(application&);
    // Shared by the three update commands. It need not check the kind of editor, because
    // `menu_state` enables only the command that fits the active one. The actions are plain
    // function pointers, so they cannot capture `this` and get the application as an argument.
    constexpr action update = [](application& app) {
        app.editors_.update_from_editor(app.editors_.active_edit());
    };
    // Built once: every menu command and what it does.
    static constexpr auto actions = std::to_array<std::pair<command, action>>({
        // File
        {new_document, [](application& app) { app.documents_.new_document(); }},
        {open, [](application& app) { app.documents_.open_document(); }},
        {save, [](application& app) { app.documents_.save_document(save_mode::save); }},
        {save_as, [](application& app) { app.documents_.save_document(save_mode::save_as); }},
        {printer_setup, [](application&) { wl_print_dialog(); }},
        {exit, [](application& app) { app.close_task_window(); }},

        // Edit
        {font, [](application& app) { app.choose_main_font(); }},

        // Consult
        {begin_consultation, [](application& app) { app.start_consultation(); }},
        {continue_consultation,
         [](application& app) { app.consult_.engine().consult(consult_mode::change); }},
        {last_advice, [](application& app) { app.consult_.engine().show_last_advice(); }},
        {check, [](application& app) { app.check_knowledge_base(); }},
        {show_kb,
         [](application& app) { app.listings_.open_list_window(listing_kind::knowledge); }},

        // Parameter
        {new_parameter, [](application& app) { app.editors_.new_parameter(""); }},
        {edit_parameter,
         [](application& app) { app.editors_.edit_chosen_object(object_kind::parameter); }},
        {update_parameter, update},
        {delete_parameter,
         [](application& app) { app.deletes_.choose_and_delete(object_kind::parameter); }},
        {show_current_parameter, [](application& app) { app.consult_.show_current_param(); }},
        {how, [](application& app) { app.consult_.how_value_obtained(); }},
        {what_if, [](application& app) { app.consult_.what_if_choose(); }},
        {parameter_tree, [](application& app) { app.trees_.draw_tree(object_kind::parameter); }},
        {list_parameters,
         [](application& app) { app.listings_.open_list_window(listing_kind::parameter); }},
        {list_values, [](application& app) { show_value_list(app.desk_); }},

        // Section
        {new_section, [](application& app) { app.editors_.new_section(); }},
        {edit_section,
         [](application& app) { app.editors_.edit_chosen_object(object_kind::section); }},
        {update_section, update},
        {delete_section,
         [](application& app) { app.deletes_.choose_and_delete(object_kind::section); }},
        {section_tree, [](application& app) { app.trees_.draw_tree(object_kind::section); }},
        {list_sections,
         [](application& app) { app.listings_.open_list_window(listing_kind::section); }},

        // Title
        {new_title, [](application& app) { app.editors_.open_editor(editor_kind::title, "", ""); }},
        {edit_title, [](application& app) { app.editors_.edit_object(object_kind::title, ""); }},
        {update_title, update},
        {delete_title, [](application& app) { app.deletes_.delete_title(); }},
        {show_title, [](application& app) { app.title_.show_title(); }},

        // Pictures
        {pictures_db, [](application& app) { app.pictures_menu_.edit_pictures(); }},
        {pack_pictures_db, [](application& app) { app.pictures_menu_.pack_pictures(); }},

        // Help
        {help_contents, [](application&) { wl_help_contents(wl_help_file::of_program()); }},
        {users_guide, [](application&) { show_help(help_context::users_guide); }},
        {knowledge_representation,
         [](application&) { show_help(help_context::knowledge_representation); }},
        {about, [](application& app) { show_about_dialog(app.config_); }},
    });
    // The table is searched from the top, so if a command were entered twice the first entry would
    // win.
    const auto found = std::ranges::find(actions, id, &std::pair<command, action>::first);
    if (found == actions.end())
        return false;
    found->second(*this);
    return true;
}

// The present main font is the starting choice. The log is told to take the font over only when
// the choice reports success.
void application::choose_main_font() {
    if (desk_.choose_font(font_use::main, desk_.fonts.font(font_use::main)))
        log_.use_main_font();
}

// The user's open editors are dealt with first, and a refusal there means that no consultation
// begins.
void application::start_consultation() {
    if (editors_.offer_editor_updates())
        consult_.begin_consultation();
}

void application::check_knowledge_base() {
    if (!editors_.offer_editor_updates())
        return;
    // The check runs in a lambda of its own so that the wait cursor ends with it, before a text
    // window or an editor is opened for the result.
    const check_result result = [&] {
        const wait_cursor waiting;
        return check_kb(desk_);
    }();
    // A passed check shows its report, and an error leads to the declaration at fault, with the
    // position and message to show there. If the result holds neither, nothing is opened.
    if (const auto* passed = std::get_if<check_passed>(&result))
        desk_.texts.show_info_text(config_.msg_text("chckknow"), passed->report);
    else if (const auto* error = std::get_if<check_error>(&result))
        editors_.goto_declaration_error(error->kind, error->name, error->position, error->message);
}

// Gathers the facts anew each time a menu is about to open, so no subsystem has to announce a
// change. A field that is not set here keeps its default, which leaves the commands that depend on
// it disabled.
menu_conditions application::conditions() const {
    menu_conditions now;
    now.kb_not_empty = kb_.kb_not_empty();
    now.title_exists = kb_.title.has_value();
    now.section_exists = !kb_.sections.empty();
    now.parameter_exists = !kb_.parameters.empty();
    now.question_pending = consult_.question_pending();
    now.values_exist = !kb_.values.empty();

    // This does not depend on which child window is in front. With a tree in front and a section
    // editor used before it, the kind is still section, and the section can be updated.
    now.active_edit = editors_.edit_wnd_kind(editors_.active_edit());
    if (const wl_window child = wl_active_child(); wl_is_editor(child)) {
        const wl_editor_abilities text = wl_editor_state(child);
        // A text window that cannot be written in counts as a listing. Undo, redo, selection and
        // clipboard are looked at only for these two, so they stay false when another kind of
        // window is in front.
        now.active_child =
            text.writable ? menu_conditions::child::editor : menu_conditions::child::listing;
        now.can_undo = text.can_undo;
        now.can_redo = text.can_redo;
        now.has_selection = text.has_selection;
        now.clipboard_has_text = wl_clipboard_has_text();
    }
    if (trees_.is_tree(wl_active_child()))
        now.active_child = menu_conditions::child::tree;
    now.log_open = log_.is_open();
    // Stands last so that it overrides what the tests above found for the same window. The log
    // then gets the copy command but not those for editing or searching text. Whether the log is
    // open is asked before its window is.
    if (log_.is_open() && log_.log_window() == wl_active_child())
        now.active_child = menu_conditions::child::log;
    return now;
}

// Called when an editor has updated an object and when one has been deleted, so that listings and
// trees follow the knowledge base.
void application::refresh_windows(object_kind changed) {
    listings_.refresh_list_windows(changed);
    trees_.update_trees(changed);
}

// Runs while `editors_` is being initialised, when `documents_` and `title_` are not yet built.
// The lambdas may therefore be stored here but not called; each captures only `this`.
editor_services application::services_for_editors() {
    editor_services services;
    services.save_text_file = [this](wl_window editor) {
        return documents_.save_text_file(editor);
    };
    services.object_updated = [this](object_kind kind) {
        refresh_windows(kind);
        // A changed title is also shown again at once, since it is neither a listing nor a tree.
        if (kind == object_kind::title)
            title_.show_title();
    };
    services.picture_names = [this] { return pictures_.picture_names(); };
    return services;
}

} // namespace zolt
