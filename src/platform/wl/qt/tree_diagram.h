#pragma once

#include "platform/wl/tree.h"

#include <QFont>
#include <QRect>

#include <optional>

class QPainter;
class QPalette;

namespace zolt::qt {

/// A tree with its folds and its selection, and where everything is drawn. Each level has a column
/// and each leaf a row; any other node shares the row of its first child. So the root is in the top
/// left corner however large the tree, and no node moves when it is folded.
class tree_diagram {
public:
    /// Nodes are numbered from the root, which is 0, each before its children.
    using index = std::size_t;

    struct node {
        QString label;
        index parent = 0;
        index end = 0; ///< The first node that is not below this one.
        std::size_t level = 0;
        bool folded = false;
        QRect box; ///< Only good while the node is shown.
    };

    tree_diagram(const tp_tree_node& tree, const QFont& font);

    void replace(const tp_tree_node& tree);
    void use_font(const QFont& font);

    const node& operator[](index at) const { return nodes_[at]; }
    bool has_children(index at) const { return nodes_[at].end > at + 1; }
    void toggle_subtree(index at);

    /// The nodes that no fold hides, in order. Their rows never decrease.
    const std::vector<index>& shown() const { return shown_; }

    index selected() const { return selected_; }
    void select(index at) { selected_ = at; }

    std::optional<index> node_at(QPoint point) const;
    std::optional<index> fold_mark_at(QPoint point) const;

    /// The left edge of each column, and last the right edge of the diagram. No box or mark reaches
    /// over one of them, or over a multiple of the row height.
    const std::vector<int>& column_edges() const { return column_edges_; }
    int row_height() const { return 6 * unit_; }
    QSize size() const { return {column_edges_.back(), rows_ * row_height()}; }

    void paint(QPainter& painter, const QRect& area, const QPalette& palette) const;

private:
    void append(const tp_tree_node& tree, index parent, std::size_t level);
    void carry_over(const tree_diagram& old, index from, index to);
    void lay_out();
    QRect fold_mark(index at) const;
    void paint_arrow(QPainter& painter, const QRect& area, index to) const;
    void paint_node(QPainter& painter, const QPalette& palette, index at) const;

    std::vector<node> nodes_;
    index selected_ = 0;

    QFont font_;
    int unit_ = 0; ///< A third of a line of text. Every distance is a multiple of it.
    int rows_ = 0;
    std::vector<index> shown_;
    std::vector<int> column_edges_;
};

} // namespace zolt::qt
