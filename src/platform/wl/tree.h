#pragma once

// The tree window: a child window that draws a tree as boxes and arrows, growing to the right. One
// node is always selected, at first the root. The arrow keys move the selection, and Space or a
// click on the mark behind a node folds it. It follows `wl_put_window_font`.
//
// Its handler gets `e_mousedbl` for a double click on a node and for Return, and `e_mousedown` for
// the right button and for the menu key. A node under the mouse has been selected by then.

#include "platform/wl/window.h"

#include <vector>

namespace zolt {

struct tp_tree_node {
    std::string label;
    std::vector<tp_tree_node> children;
};

wl_window tp_tree_open(std::string_view caption, const rct& place, const wl_font& font,
                       const tp_tree_node& tree, wl_handler handler);

/// A node that has kept its place and its label stays folded or selected.
void tp_tree_replace(wl_window window, const tp_tree_node& tree);

/// The label of the selected node.
std::string tp_tree_selected(wl_window window);

/// Hides what lies below the selected node, or shows it again.
void tp_tree_toggle_subtree(wl_window window);

/// Prints the tree as it is folded, in the way of `wl_print`. No node is cut by the edge of a page.
void tp_tree_print(wl_window window, std::string_view title);

} // namespace zolt
