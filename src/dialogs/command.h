/*
 * Numbers the menu commands in groups: the first member of a group has an explicit value and the
 * rest count up from it. A command put into the middle of a group shifts those after it, so the
 * resource file has to change too.
 */
#pragma once

namespace zolt {

/// The commands of the menus, by the numbers that resources/task_window.ui gives them.
enum class command {
    toggle_subtree = 231,
    font = 232,

    // Counts up to 243 for replace, which leaves 244 free before the next group.
    undo = 234,
    redo,
    cut,
    copy,
    paste,
    delete_selection,
    select_all,
    search,
    search_again,
    replace,

    insert_parameter = 245,
    insert_section,
    insert_picture,
    insert_action,
    insert_function,
    insert_file,

    new_document = 253,
    open,
    save,
    save_as,
    print,
    printer_setup,
    exit,

    begin_consultation = 262,
    continue_consultation,
    last_advice,
    check,
    show_kb,

    new_parameter = 268,
    edit_parameter,
    update_parameter,
    delete_parameter,
    show_current_parameter,
    how,
    what_if,
    parameter_tree,
    list_parameters,
    list_values,

    new_section = 279,
    edit_section,
    update_section,
    delete_section,
    section_tree,
    list_sections,

    new_title = 286,
    edit_title,
    update_title,
    delete_title,
    show_title,

    pictures_db = 292,
    pack_pictures_db,

    help_contents = 295,
    users_guide,
    knowledge_representation,
    about,
};

// Both values lie in gaps between the command groups, so they clash with no command.
enum class popup_menu { tree = 230, editor = 233 };

} // namespace zolt
