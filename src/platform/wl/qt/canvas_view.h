/*
 * Scrollable widget that leaves its drawing and mouse handling to the window's event handler, with
 * points counted from the top left of the whole content.
 */
#pragma once

#include "platform/wl/canvas.h"

#include <QAbstractScrollArea>

namespace zolt::qt {

/// The widget of a window that the program draws itself.
class canvas_view : public QAbstractScrollArea {
public:
    explicit canvas_view(QWidget* parent = nullptr);

    void set_scrolling(const wl_scrolling& scrolling);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint scroll_position() const;
    pnt point_of(const QMouseEvent& event) const;
    void set_ranges();

    // Size of the whole content, kept because each resize computes the scroll ranges anew.
    wl_size extent_;
};

} // namespace zolt::qt
