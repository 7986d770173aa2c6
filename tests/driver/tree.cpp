/*
 * Reads the tree of the active child window as the user sees it, one entry for each node that the
 * diagram shows, and throws when that window holds another kind of view.
 */
#include "driver/driver.h"
#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/tree_view.h"

namespace zolt::test {

std::vector<driver::tree_node> driver::tree_nodes() const {
    const auto* view = dynamic_cast<const qt::tree_view*>(child_widget());
    if (!view)
        throw std::runtime_error("the active child window shows no tree");
    std::vector<tree_node> nodes;
    for (const auto at : view->diagram().shown()) {
        const auto& node = view->diagram()[at];
        // Taking off the scroll position turns a place in the diagram into one in the viewport: y
        // 500 scrolled by 300 is 200. A node counts as visible only when its whole box fits.
        const QRect box = node.box.translated(-view->scroll_position());
        nodes.push_back({node.label.toStdString(), qt::from_qt(box),
                         at == view->diagram().selected(), view->viewport()->rect().contains(box)});
    }
    return nodes;
}

} // namespace zolt::test
