/*
 * Holds the whole program as one object whose members are the subsystems, wired together by
 * references and callbacks. Members are built from top to bottom and destroyed in reverse, so each
 * may use only those above it while it is being built. The task window comes last, and its events
 * reach the subsystems through `task_win_eh`.
 */
#pragma once

#include "dialogs/boxes.h"
#include "dialogs/workspace.h"
#include "editor/editor_windows.h"
#include "editor/tree_windows.h"
#include "explain/dialog_log.h"
#include "explain/listing_windows.h"
#include "files/documents.h"
#include "picctl/pictures_menu.h"
#include "platform/wl/task_window.h"
#include "shell/command_line.h"
#include "shell/menu_state.h"
#include "shell/screen_host.h"

namespace zolt {

/// The running program: owns every subsystem, and joins them to the task window and each other.
class application {
public:
    /// Opens the task window. Start-up goes on once events are being delivered.
    explicit application(command_line arguments);
    // The callbacks in the members and in the task window hold `this`, so the object must stay
    // where it was built.
    application(const application&) = delete;
    application& operator=(const application&) = delete;
    ~application();

    knowledge store() { return desk_; }

private:
    bool task_win_eh(const wl_event& event);
    void start_up();
    void close_task_window();
    void shut_down();
    void report_uncaught(const std::exception& error) const;

    // In commands.cpp.
    bool carry_out(command id);
    void choose_main_font();
    void start_consultation();
    void check_knowledge_base();
    menu_conditions conditions() const;
    void refresh_windows(object_kind changed);
    editor_services services_for_editors();

    command_line arguments_;

    kb_facts kb_;
    config_facts config_;
    screen_boxes boxes_;
    reports report_{config_, boxes_};
    workspace desk_{{kb_, config_, report_}};
    pictures_db pictures_{desk_, tp_msgwin_write};
    pictures_menu pictures_menu_{desk_, pictures_};
    dialog_log log_{desk_, pictures_};
    listing_windows listings_{desk_};
    // The services are made before `documents_` and `title_` exist. That works because they only
    // keep `this` and reach those members when they are called.
    editor_windows editors_{desk_, services_for_editors()};
    delete_commands deletes_{desk_, editors_, [this](object_kind kind) { refresh_windows(kind); }};
    tree_windows trees_{desk_, editors_, deletes_};
    title_display title_{desk_, pictures_, log_};
    // The callback names `consult_`, which is built after this member, so it must not be called
    // while `documents_` is being constructed.
    documents documents_{desk_, log_, {pictures_, title_, listings_, editors_, trees_, [this] {
                                           consult_.engine().clear_consultation();
                                       }}};
    screen_host consult_{desk_, pictures_, log_, documents_.kb()};

    wl_window task_window_;
};

} // namespace zolt
