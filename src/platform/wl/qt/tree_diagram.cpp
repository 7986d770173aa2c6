/*
 * Turns a tree into a flat list of nodes, works out a box for each shown one and paints the part
 * that is asked for. `append` lists a node before its children, so a subtree is the run from a
 * node up to its `end` and can be skipped in one step. `lay_out` derives the shown nodes, boxes,
 * rows and column edges, and has to run after a change of nodes, folds or font. A new selection
 * needs no layout, only painting.
 */
#include "platform/wl/qt/tree_diagram.h"

#include "platform/wl/qt/convert.h"

#include <QHash>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>
#include <numeric>

namespace zolt::qt {
namespace {

// In units. From left to right a column holds the heads of the arrows, the boxes, their fold marks,
// and the upright lines from which the arrows to the next column branch.
constexpr int arrow_room = 3;
constexpr int label_padding = 2;
constexpr int mark_side = 2;
constexpr int branch_room = 4;
// A row has six units, so one stays free above the box and one below.
constexpr int box_height = 4;

template <class Test>
std::optional<tree_diagram::index> first_of(const std::vector<tree_diagram::index>& nodes,
                                            Test test) {
    const auto found = std::find_if(nodes.begin(), nodes.end(), test);
    return found == nodes.end() ? std::nullopt : std::optional(*found);
}

} // namespace

tree_diagram::tree_diagram(const tp_tree_node& tree, const QFont& font) {
    append(tree, 0, 0);
    use_font(font);
}

void tree_diagram::replace(const tp_tree_node& tree) {
    // `carry_over` needs the old folds, labels and selection after `nodes_` has been refilled. It
    // starts at both roots, so `selected_` gets an index that is valid in the new tree.
    const tree_diagram old = *this;
    nodes_.clear();
    append(tree, 0, 0);
    carry_over(old, 0, 0);
    lay_out();
}

void tree_diagram::use_font(const QFont& font) {
    font_ = font;
    // The added one keeps the unit above zero and the box higher than the text: a height of 16
    // gives a unit of 6 and a box of 24.
    unit_ = QFontMetrics(font_).height() / 3 + 1;
    lay_out();
}

void tree_diagram::toggle_subtree(index at) {
    nodes_[at].folded = has_children(at) && !nodes_[at].folded;
    // The selection must not end up hidden: with `at` 2 and `end` 6, a selected 4 becomes 2, while
    // 6 stays.
    if (at < selected_ && selected_ < nodes_[at].end)
        selected_ = at;
    lay_out();
}

std::optional<tree_diagram::index> tree_diagram::node_at(QPoint point) const {
    return first_of(shown_, [&](index at) { return nodes_[at].box.contains(point); });
}

std::optional<tree_diagram::index> tree_diagram::fold_mark_at(QPoint point) const {
    // Makes the small mark easier to hit, but not leftwards, where it touches the box.
    const QMargins reach(0, unit_, unit_, unit_);
    return first_of(shown_, [&](index at) {
        return has_children(at) && (fold_mark(at) + reach).contains(point);
    });
}

void tree_diagram::paint(QPainter& painter, const QRect& area, const QPalette& palette) const {
    painter.setFont(font_);
    painter.setPen(palette.color(QPalette::Text));
    painter.setBrush(palette.text());
    // Arrows come first, since `paint_node` changes the pen and brush that they share.
    for (const index at : shown_) {
        if (at != 0)
            paint_arrow(painter, area, at);
    }
    // With room for the fold mark and for the outlines.
    const QRect near = area + QMargins((mark_side + 1) * unit_, 1, 1, 1);
    for (const index at : shown_) {
        if (nodes_[at].box.intersects(near))
            paint_node(painter, palette, at);
    }
}

void tree_diagram::append(const tp_tree_node& tree, index parent, std::size_t level) {
    const index at = nodes_.size();
    nodes_.push_back({to_qt(tree.label), parent, 0, level, false, {}});
    for (const tp_tree_node& child : tree.children)
        append(child, at, level + 1);
    // For a root with A, A1 below A, and then B, the indices are 0 to 3 and the ends 4, 3, 3 and
    // 4. The calls above may move the vector's storage, so the node is reached by index.
    nodes_[at].end = nodes_.size();
}

/// When the selected node has gone, the nearest one above it that is left takes its place.
void tree_diagram::carry_over(const tree_diagram& old, index from, index to) {
    nodes_[to].folded = old[from].folded && has_children(to);
    // True all along the path to the selected node, so the deepest pair that is reached has the
    // last word.
    if (from <= old.selected_ && old.selected_ < old[from].end)
        selected_ = to;
    // Children are paired by position. A pair with different labels is not entered, and everything
    // below it starts unfolded.
    for (index was = from + 1, is = to + 1; was < old[from].end && is < nodes_[to].end;
         was = old[was].end, is = nodes_[is].end) {
        if (old[was].label == nodes_[is].label)
            carry_over(old, was, is);
    }
}

void tree_diagram::lay_out() {
    // A large tree has few different labels, and measuring one is slow.
    const QFontMetrics metrics(font_);
    QHash<QString, int> label_widths;

    shown_.clear();
    rows_ = 0;
    column_edges_.assign(1, 0);
    for (index at = 0; at < nodes_.size(); at = nodes_[at].folded ? nodes_[at].end : at + 1) {
        node& each = nodes_[at];
        int& label_width = label_widths[each.label];
        // Zero means not measured yet.
        if (label_width == 0)
            label_width = metrics.horizontalAdvance(each.label);
        // The left edge has to wait until all column widths are known. `rows_` grows only after a
        // leaf or a folded node, so a first child lands in its parent's row.
        each.box = QRect(0, rows_ * row_height() + unit_, label_width + 2 * label_padding * unit_,
                         box_height * unit_);
        shown_.push_back(at);
        if (each.folded || !has_children(at))
            ++rows_;

        column_edges_.resize(std::max(column_edges_.size(), each.level + 2));
        // For now, entry `level + 1` holds the width of that level's column. The sums below turn
        // 0, 128, 200 into the edges 0, 128, 328.
        int& width = column_edges_[each.level + 1];
        width = std::max(width, each.box.width() + (arrow_room + mark_side + branch_room) * unit_);
    }

    std::partial_sum(column_edges_.begin(), column_edges_.end(), column_edges_.begin());
    for (const index at : shown_)
        nodes_[at].box.moveLeft(column_edges_[nodes_[at].level] + arrow_room * unit_);
}

QRect tree_diagram::fold_mark(index at) const {
    const QRect& box = nodes_[at].box;
    const int side = mark_side * unit_;
    return {box.x() + box.width(), box.y() + (box.height() - side) / 2, side, side};
}

void tree_diagram::paint_arrow(QPainter& painter, const QRect& area, index to) const {
    const node& child = nodes_[to];
    const QRect mark = fold_mark(child.parent);
    const QPoint start(mark.x() + mark.width(), mark.y() + mark.height() / 2);
    const QPoint tip(child.box.x(), child.box.y() + child.box.height() / 2);
    if (!QRect(start, tip).intersects(area + QMargins(unit_, unit_, unit_, unit_)))
        return;

    const int branch = column_edges_[child.level] - unit_;
    if (to == child.parent + 1) {
        painter.drawLine(start, tip);
    } else {
        // The upright line comes from the sibling before, which can be millions of pixels away.
        index before = to - 1;
        // `to - 1` is that sibling or the last node below it, from which the parents lead up to
        // the sibling.
        while (nodes_[before].parent != child.parent)
            before = nodes_[before].parent;
        const int top = nodes_[before].box.y() + child.box.height() / 2;
        // The upright line and the arrow's head would both lie below the area.
        if (top > area.bottom())
            return;
        painter.drawLine(branch, std::max(top, area.top() - unit_), branch,
                         std::min(tip.y(), area.bottom() + unit_));
        painter.drawLine(branch, tip.y(), tip.x(), tip.y());
    }
    const QPoint back = tip - QPoint(3 * unit_ / 2, 0);
    const std::array head{tip, back - QPoint(0, unit_ / 2), back + QPoint(0, unit_ / 2)};
    painter.drawPolygon(head.data(), head.size());
}

void tree_diagram::paint_node(QPainter& painter, const QPalette& palette, index at) const {
    const node& each = nodes_[at];
    const bool chosen = at == selected_;
    painter.setPen(palette.color(QPalette::Text));
    painter.setBrush(chosen ? palette.highlight() : palette.base());
    painter.drawRect(each.box);

    if (has_children(at)) {
        const QRect mark = fold_mark(at);
        // `QRect::center` would be a pixel off: for a side of 12 it adds 5, not 6.
        const QPoint middle = mark.topLeft() + QPoint(mark.width(), mark.height()) / 2;
        const int arm = unit_ / 2;
        painter.setBrush(palette.base());
        painter.drawRect(mark);
        painter.drawLine(middle - QPoint(arm, 0), middle + QPoint(arm, 0));
        if (each.folded)
            painter.drawLine(middle - QPoint(0, arm), middle + QPoint(0, arm));
    }

    painter.setPen(palette.color(chosen ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(each.box, Qt::AlignCenter | Qt::TextSingleLine, each.label);
}

} // namespace zolt::qt
