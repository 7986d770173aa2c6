#pragma once

#include "editor/delete_commands.h"

namespace zolt {

/// The windows that show the tree of a parameter or of a section, at most one for each object.
class tree_windows {
public:
    tree_windows(workspace& desk, editor_windows& editors, delete_commands& deletes)
        : desk_(desk), editors_(editors), deletes_(deletes) {}
    tree_windows(const tree_windows&) = delete;
    tree_windows& operator=(const tree_windows&) = delete;

    /// Lets the user choose the parameter or section whose tree is shown.
    void draw_tree(object_kind kind);

    /// For a stored object, named in any letter case. A window that is already open comes to the
    /// front with the tree that it has.
    void open_tree_window(object_kind kind, std::string_view name);

    /// After an object of this kind was stored or deleted: closes the trees of that kind whose root
    /// has gone, and rebuilds the others. One that has grown too big stays as it was.
    void update_trees(object_kind kind);

    void close_all_trees();

    bool is_tree(wl_window window) const;

private:
    struct tree_info {
        wl_window window;
        object_kind kind;
        kb_name name;
    };

    bool tree_eh(wl_window window, object_kind kind, const wl_event& event);
    bool carry_out(wl_window window, object_kind kind, command id);
    void open_tree_node(object_kind kind, const kb_name& name);

    workspace& desk_;
    editor_windows& editors_;
    delete_commands& deletes_;
    std::vector<tree_info> trees_;
};

} // namespace zolt
