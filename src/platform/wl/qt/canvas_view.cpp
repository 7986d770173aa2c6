/*
 * Lets the program draw a scrolled window through its event handler. Qt's paint, size and mouse
 * events are turned into the program's own and passed to `deliver`, with positions moved by the
 * scroll bars so that the handler works in coordinates of the whole content. The functions at the
 * end find the view by its window handle; the extent they set and the size of the viewport
 * together give the scroll ranges.
 */
#include "platform/wl/qt/canvas_view.h"

#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/picture_content.h"
#include "platform/wl/qt/registry.h"
#include "platform/wl/qt/task_frame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <array>

namespace zolt {
namespace qt {
namespace {

// Drawing and measuring share these flags, so that a text fills just the room that
// `wl_text_extent` gave for it.
int text_flags(bool wrapped) {
    // Left and top are what Qt aligns to unless told otherwise.
    return Qt::TextExpandTabs | (wrapped ? Qt::TextWordWrap : 0);
}

wl_button button_of(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton)
        return wl_button::left;
    // Side buttons count as the middle one too.
    return event.button() == Qt::RightButton ? wl_button::right : wl_button::middle;
}

class painter_canvas : public wl_canvas {
public:
    painter_canvas(QPainter& painter, const QPalette& palette)
        : painter_(painter), palette_(palette) {}

    void draw_text(const rct& box, std::string_view text, const wl_text_style& style) override {
        if (style.background)
            painter_.fillRect(to_qt(box), to_qt(*style.background));
        painter_.setPen(style.color ? to_qt(*style.color) : palette_.color(QPalette::Text));
        painter_.drawText(to_qt(box), text_flags(style.wrapped), shown(text));
    }

    void draw_picture(const rct& box, const wl_picture& picture) override {
        qt::draw_picture(painter_, picture, to_qt(box));
    }

    void invert_outline(const rct& box) override {
        // Difference with white turns a channel of 200 into 55, and a second time into 200 again,
        // so drawing the same outline twice removes it. The box may have been dragged leftwards or
        // upwards: one from 50 to 20 starts at 20. Restoring keeps the mode and pen from later
        // drawing.
        painter_.save();
        painter_.setCompositionMode(QPainter::CompositionMode_Difference);
        painter_.setPen(Qt::white);
        painter_.drawRect(std::min(box.left, box.right), std::min(box.top, box.bottom),
                          std::abs(box.width()), std::abs(box.height()));
        painter_.restore();
    }

private:
    QPainter& painter_;
    const QPalette& palette_;
};

} // namespace

canvas_view::canvas_view(QWidget* parent) : QAbstractScrollArea(parent) {
    // Otherwise moves would arrive only while a button is held down.
    viewport()->setMouseTracking(true);
}

void canvas_view::set_scrolling(const wl_scrolling& scrolling) {
    extent_ = scrolling.extent;
    horizontalScrollBar()->setSingleStep(scrolling.line_step.width);
    horizontalScrollBar()->setPageStep(scrolling.page_step.width);
    verticalScrollBar()->setSingleStep(scrolling.line_step.height);
    verticalScrollBar()->setPageStep(scrolling.page_step.height);
    set_ranges();
}

void canvas_view::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setFont(font());
    // The two shifts are opposite: scrolled down by 100, content at 100 is painted at 0, while an
    // exposed strip from 0 to 50 is reported as 100 to 150. The canvas refers to this local
    // painter and must not be kept after the handler returns.
    painter.translate(-scroll_position());
    painter_canvas canvas(painter, palette());
    deliver(this, e_update{canvas, from_qt(event->rect().translated(scroll_position()))});
}

void canvas_view::resizeEvent(QResizeEvent*) {
    // The handler comes first, so that an extent it sets for the new size is the one the ranges
    // are made from.
    deliver(this, e_size{from_qt(viewport()->size())});
    set_ranges();
}

void canvas_view::mousePressEvent(QMouseEvent* event) {
    deliver(this, e_mousedown{point_of(*event), button_of(*event)});
}

void canvas_view::mouseReleaseEvent(QMouseEvent* event) {
    deliver(this, e_mouseup{point_of(*event), button_of(*event)});
}

void canvas_view::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press. A handler that ignores double clicks gets
    // a press instead, so quick clicking loses nothing.
    if (!deliver(this, e_mousedbl{point_of(*event), button_of(*event)}))
        mousePressEvent(event);
}

void canvas_view::mouseMoveEvent(QMouseEvent* event) {
    deliver(this, e_mousemove{point_of(*event)});
}

QPoint canvas_view::scroll_position() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

pnt canvas_view::point_of(const QMouseEvent& event) const {
    return from_qt(event.position().toPoint() + scroll_position());
}

void canvas_view::set_ranges() {
    // An extent of 1000 in a viewport of 300 scrolls from 0 to 700. Content that fits gives 0 to
    // 0, and the bar goes back to 0.
    horizontalScrollBar()->setRange(0, std::max(0, extent_.width - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, extent_.height - viewport()->height()));
}

} // namespace qt

using qt::canvas_view;

wl_window wl_new_drawn_window(std::string_view caption, const rct& place, wl_handler handler) {
    return qt::task_frame::get().open_child(new canvas_view, caption, place, std::move(handler));
}

wl_size wl_visible_size(wl_window window) {
    return qt::from_qt(qt::widget_as<canvas_view>(window).viewport()->size());
}

wl_size wl_text_extent(wl_window window, std::string_view text, std::optional<int> wrap_width) {
    // Without a wrap width the room is empty, but the flags then ask for no wrapping and the
    // result grows to the text's own lines.
    const QRect room(0, 0, wrap_width.value_or(0), 0);
    return qt::from_qt(
        qt::widget_of(window)
            .fontMetrics()
            .boundingRect(room, qt::text_flags(wrap_width.has_value()), qt::shown(text))
            .size());
}

void wl_set_scrolling(wl_window window, const wl_scrolling& scrolling) {
    qt::widget_as<canvas_view>(window).set_scrolling(scrolling);
}

void wl_set_window_cursor(wl_window window, wl_cursor cursor) {
    // The numeric value of the cursor is the index here, so the order must match that of
    // `wl_cursor`. A value beyond the array throws.
    constexpr std::array shapes{Qt::ArrowCursor, Qt::PointingHandCursor, Qt::ClosedHandCursor};
    qt::widget_as<canvas_view>(window).viewport()->setCursor(
        shapes.at(static_cast<std::size_t>(cursor)));
}

void wl_invalidate_window(wl_window window) {
    // Only asks for a repaint, which comes later from the event loop; several requests may end in
    // one. Any scroll area will do, not just a canvas.
    qt::widget_as<QAbstractScrollArea>(window).viewport()->update();
}

} // namespace zolt
