#pragma once

#include "platform/wl/qt/tree_diagram.h"

#include <QAbstractScrollArea>

namespace zolt::qt {

/// The widget of a tree window.
class tree_view : public QAbstractScrollArea {
public:
    tree_view(const tp_tree_node& tree, const QFont& font);

    const tree_diagram& diagram() const { return diagram_; }

    /// The point of the diagram that is in the top left corner.
    QPoint scroll_position() const;

    void replace(const tp_tree_node& tree);
    void toggle_subtree(tree_diagram::index at);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void go_to(tree_diagram::index at);
    pnt selection_point() const;
    void refresh();

    tree_diagram diagram_;
};

} // namespace zolt::qt
