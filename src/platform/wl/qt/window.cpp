/*
 * Carries out the calls that work on any window by turning the handle into its Qt widget and
 * reading or changing that widget. Text, font and position pass through conversions between Qt's
 * values and the plain ones of the layer. A child window is the widget inside a QMdiSubWindow, so
 * giving it the focus has to act on the frame as well.
 */
#include "platform/wl/window.h"

#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/font.h"
#include "platform/wl/qt/registry.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

namespace zolt {
namespace {

using qt::widget_of;

// Null for a top-level widget and for a control, whose parent is not an MDI frame.
QMdiSubWindow* child_frame(const QWidget& widget) {
    return qobject_cast<QMdiSubWindow*>(widget.parentWidget());
}

// The property in which a widget keeps what the program calls its text.
const char* text_property(const QWidget& widget) {
    // Asked first, because a text edit that fills a child window would otherwise give its contents
    // where the caption is wanted.
    if (widget.isWindow() || child_frame(widget))
        return "windowTitle";
    if (qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget))
        return "plainText";
    return qobject_cast<const QGroupBox*>(&widget) ? "title" : "text";
}

} // namespace

std::string wl_window_text(wl_window window) {
    const QWidget& widget = widget_of(window);
    return widget.property(text_property(widget)).toString().toStdString();
}

void wl_put_window_text(wl_window window, std::string_view text) {
    QWidget& widget = widget_of(window);
    widget.setProperty(text_property(widget), qt::shown(text));
}

wl_font wl_window_font(wl_window window) {
    return qt::from_qt(widget_of(window).font());
}

void wl_put_window_font(wl_window window, const wl_font& font) {
    widget_of(window).setFont(qt::to_qt(font));
}

void wl_focus_window(wl_window window) {
    QWidget& widget = widget_of(window);
    if (QMdiSubWindow* frame = child_frame(widget)) {
        if (frame->isMinimized())
            frame->showNormal();
        frame->mdiArea()->setActiveSubWindow(frame);
    }
    if (auto* line = qobject_cast<QLineEdit*>(&widget))
        line->selectAll();
    if (widget.isWindow())
        widget.raise();
    else
        widget.setFocus();
    // Qt remembers the focus set on a hidden widget, so a window that is not shown yet needs no
    // activation here.
    if (widget.isVisible())
        widget.activateWindow();
}

void wl_enable_window(wl_window window, bool enabled) {
    widget_of(window).setEnabled(enabled);
}

void wl_show_window(wl_window window, bool shown) {
    widget_of(window).setVisible(shown);
}

pnt wl_window_position(wl_window window) {
    return qt::from_qt(widget_of(window).pos());
}

void wl_move_window(wl_window window, pnt position) {
    // The screen that the position lay on may have been taken away.
    if (QGuiApplication::screenAt(qt::to_qt(position)))
        widget_of(window).move(qt::to_qt(position));
}

void wl_window_to_screen(wl_window window) {
    QWidget& widget = widget_of(window);
    // Some window managers refuse a dialog the full-screen state, so it is given the size as well.
    widget.setWindowFlag(Qt::FramelessWindowHint);
    // This is the whole screen, with the strips taken by panels or a task bar, which
    // availableGeometry() would leave out.
    widget.setGeometry(widget.screen()->geometry());
    widget.setWindowState(Qt::WindowFullScreen);
}

wait_cursor::wait_cursor() {
    // Qt keeps override cursors on a stack, so these objects may be nested: each destructor takes
    // off one entry.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

wait_cursor::~wait_cursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace zolt
