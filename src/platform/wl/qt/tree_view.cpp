/*
 * Shows a tree diagram in a scroll area and turns mouse and keys into selection, folding and
 * events for the program. `diagram_` holds the state, and a change to it is followed by `refresh`,
 * which brings the scroll ranges, the accessible name and the picture into line. A position in the
 * diagram is a viewport position plus `scroll_position`; the events sent out carry viewport
 * positions. Keys that move the selection go through `go_to`, which also scrolls the node into
 * view.
 */
#include "platform/wl/qt/tree_view.h"

#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/registry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace zolt::qt {
namespace {

using index = tree_diagram::index;

/// The next node in the column of the selected one, going up or down; itself when there is none.
index neighbour(const tree_diagram& diagram, bool upwards) {
    const index from = diagram.selected();
    index found = from;
    // With nodes 1, 4 and 7 in the column and 4 selected, going up remembers 1 and returns it on
    // meeting 7; going down passes over 1 and returns 7.
    for (const index at : diagram.shown()) {
        if (diagram[at].level != diagram[from].level || at == from)
            continue;
        if (at > from)
            return upwards ? found : at;
        if (upwards)
            found = at;
    }
    return found;
}

void fit_range(QScrollBar& bar, int whole, int visible, int step) {
    // Qt also pulls the value back into the new range, as when a fold makes the tree smaller.
    bar.setRange(0, std::max(0, whole - visible));
    bar.setPageStep(visible);
    bar.setSingleStep(step);
}

/// Scrolls as little as it can. Of something too long, the start is shown.
void reveal(QScrollBar& bar, int first, int last) {
    // With 300 pixels visible from 0, a stretch from 350 to 400 scrolls to 100. One from 100 to
    // 500 is too long and scrolls to its start, 100.
    bar.setValue(std::min(first, std::max(bar.value(), last - bar.pageStep())));
}

} // namespace

tree_view::tree_view(const tp_tree_node& tree, const QFont& font) : diagram_(tree, font) {
    setFont(font);
    refresh();
}

QPoint tree_view::scroll_position() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void tree_view::replace(const tp_tree_node& tree) {
    diagram_.replace(tree);
    refresh();
}

void tree_view::toggle_subtree(index at) {
    diagram_.toggle_subtree(at);
    refresh();
}

void tree_view::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        diagram_.use_font(font());
        refresh();
    }
}

void tree_view::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.translate(-scroll_position());
    diagram_.paint(painter, event->rect().translated(scroll_position()), palette());
}

void tree_view::resizeEvent(QResizeEvent*) {
    refresh();
}

void tree_view::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // Nothing scrolls here, or the second half of a double click would land elsewhere.
    if (const auto node = diagram_.node_at(point + scroll_position())) {
        diagram_.select(*node);
        refresh();
    } else if (const auto mark = diagram_.fold_mark_at(point + scroll_position());
               mark && event->button() == Qt::LeftButton) {
        toggle_subtree(*mark);
    }
    // Comes after the selection, so a handler that opens a menu finds the clicked node selected.
    if (event->button() == Qt::RightButton)
        deliver(this, e_mousedown{from_qt(point), wl_button::right});
}

void tree_view::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends this event in place of the second press, so that press is carried out here; two
    // quick clicks on a fold mark thus toggle it twice.
    mousePressEvent(event);
    const QPoint point = event->position().toPoint();
    if (diagram_[diagram_.selected()].box.contains(point + scroll_position()))
        deliver(this, e_mousedbl{from_qt(point)});
}

void tree_view::keyPressEvent(QKeyEvent* event) {
    const index at = diagram_.selected();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        return go_to(neighbour(diagram_, event->key() == Qt::Key_Up));
    case Qt::Key_Left:
        // The root is its own parent, so there the selection stays.
        return go_to(diagram_[at].parent);
    case Qt::Key_Right:
        if (diagram_[at].folded)
            toggle_subtree(at);
        return go_to(diagram_.has_children(at) ? at + 1 : at);
    case Qt::Key_Home:
        return go_to(0);
    case Qt::Key_End:
        return go_to(diagram_.shown().back());
    case Qt::Key_Space:
        toggle_subtree(at);
        // The fold may have changed the scroll ranges, so the node is brought into view again.
        return go_to(at);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Has the effect of a double click on the middle of the selected box.
        deliver(this, e_mousedbl{selection_point()});
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void tree_view::contextMenuEvent(QContextMenuEvent* event) {
    // `mousePressEvent` has already reported the right button.
    if (event->reason() == QContextMenuEvent::Mouse)
        return;
    // Brings the node into view first, because a menu may open at the point sent.
    go_to(diagram_.selected());
    deliver(this, e_mousedown{selection_point(), wl_button::right});
}

void tree_view::go_to(index at) {
    diagram_.select(at);
    // Must come before `reveal`, which relies on the ranges and page steps set here.
    refresh();
    const int margin = diagram_.row_height();
    const QRect room = diagram_[at].box + QMargins(margin, margin, margin, margin);
    reveal(*horizontalScrollBar(), room.left(), room.right());
    reveal(*verticalScrollBar(), room.top(), room.bottom());
}

pnt tree_view::selection_point() const {
    return from_qt(diagram_[diagram_.selected()].box.center() - scroll_position());
}

void tree_view::refresh() {
    const int step = diagram_.row_height();
    fit_range(*horizontalScrollBar(), diagram_.size().width(), viewport()->width(), step);
    fit_range(*verticalScrollBar(), diagram_.size().height(), viewport()->height(), step);
    // A screen reader cannot look into the drawing.
    if (const QString& label = diagram_[diagram_.selected()].label; label != accessibleName())
        setAccessibleName(label);
    viewport()->update();
}

} // namespace zolt::qt
