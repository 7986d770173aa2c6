/*
 * Works out from a set of plain facts which menu commands are enabled. A few combined conditions
 * are formed first, then a table pairs each condition with the commands that hang on it, and the
 * table is flattened into one entry per command. Nothing is read from a window or the knowledge
 * base, so the result depends on the argument alone.
 */
#include "shell/menu_state.h"

namespace zolt {

std::vector<command_state> menu_state(const menu_conditions& now) {
    using enum command;
    using child = menu_conditions::child;
    using editor = editor_kind;

    const bool in_text = now.active_child == child::editor || now.active_child == child::listing;
    // This is the editor in front, unlike `active_edit`. With a listing in front of a section
    // editor it is none, so the insert commands are off while `update_section` stays on.
    const editor typing_in = now.active_child == child::editor ? now.active_edit : editor::none;
    const bool takes_statements = typing_in == editor::section || typing_in == editor::textfile;
    const bool asking = now.parameter_exists && now.question_pending;

    // Each command stands in one group only. In two groups it would get two entries, and the later
    // one would win when they are applied in order.
    const std::vector<std::pair<bool, std::vector<command>>> groups{
        {now.kb_not_empty || now.active_edit == editor::textfile || now.log_open, {save, save_as}},
        {in_text || now.active_child == child::tree, {print}},

        {in_text && now.can_undo, {undo}},
        {in_text && now.can_redo, {redo}},
        {in_text && now.has_selection, {cut, delete_selection}},
        {(in_text && now.has_selection) || now.active_child == child::log, {copy}},
        {in_text && now.clipboard_has_text, {paste}},
        {in_text, {select_all, search, search_again, replace}},
        {typing_in != editor::none, {insert_picture}},
        {takes_statements || typing_in == editor::parameter, {insert_parameter, insert_function}},
        {takes_statements, {insert_section, insert_action, insert_file}},

        {now.kb_not_empty,
         {begin_consultation, continue_consultation, last_advice, check, show_kb}},
        {asking, {show_current_parameter}},
        {asking && now.values_exist, {how, what_if}},

        {now.parameter_exists,
         {edit_parameter, delete_parameter, parameter_tree, list_parameters, list_values}},
        {now.section_exists, {edit_section, delete_section, section_tree, list_sections}},
        {now.title_exists, {edit_title, delete_title, show_title}},
        {now.active_edit == editor::parameter, {update_parameter}},
        {now.active_edit == editor::section, {update_section}},
        {now.active_edit == editor::title, {update_title}},
    };

    std::vector<command_state> states;
    for (const auto& [enabled, commands] : groups) {
        // Disabled commands are listed too: without a title, three entries with false turn its
        // commands off again.
        for (const command id : commands)
            states.push_back({id, enabled});
    }
    return states;
}

} // namespace zolt
