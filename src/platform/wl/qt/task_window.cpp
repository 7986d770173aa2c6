/*
 * Puts the functions for the application, the task window, its status fields, message pane and
 * splash window on top of Qt. The application object has to exist first; then
 * `wl_open_task_window` creates the frame, and `wl_run_application` runs the event loop until that
 * frame is destroyed. Functions that fetch the frame through `task_frame::get` raise an error when
 * there is none, while `wl_task_window` returns `none`.
 */
#include "platform/wl/task_window.h"

#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/registry.h"
#include "platform/wl/qt/task_frame.h"
#include "platform/wl/window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>

namespace zolt {
namespace {

using qt::task_frame;

/// Reads its picture only when it is painted: a quick start-up is over before that.
class splash_window : public QWidget {
public:
    explicit splash_window(QWidget* parent) : QWidget(parent, Qt::SplashScreen) {
        resize(420, 220);
        // On a screen of 1920 by 1080 at the origin, (959, 539) less (209, 109) puts the corner at
        // (750, 430).
        move(screen()->geometry().center() - rect().center());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QIcon(QStringLiteral(":/icons/splash.svg")).paint(&painter, rect());
    }
};

} // namespace

struct wl_application::toolkit : QApplication {
    using QApplication::QApplication;
};

// Qt goes on referring to `argc` and `argv`, so both must outlive this object.
wl_application::wl_application(int& argc, char** argv, std::string_view name)
    : toolkit_(std::make_unique<toolkit>(argc, argv)) {
    QApplication::setApplicationName(qt::to_qt(name));
    QApplication::setDesktopFileName(QStringLiteral("zolt"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zolt.svg")));
    // The loop ends with the task frame instead, as `wl_run_application` arranges.
    QApplication::setQuitOnLastWindowClosed(false);
}

wl_application::~wl_application() {
    // Widgets waiting for deferred deletion must go while the QApplication still exists;
    // `toolkit_` is destroyed after this body.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void wl_run_application() {
    QObject::connect(&task_frame::get(), &QObject::destroyed, [] { QApplication::exit(); });
    QApplication::exec();
}

wl_window wl_open_task_window(std::string_view caption, wl_handler handler,
                              wl_error_handler on_error) {
    qt::set_error_handler(std::move(on_error));
    auto* frame = new task_frame;
    const wl_window window = qt::handle_of(frame);
    wl_put_window_text(window, caption);
    wl_replace_event_handler(window, std::move(handler));
    frame->show();
    // Waits for the event loop, so the caller can have the returned handle before `e_create`
    // arrives. With the frame as context, the call lapses if the frame goes first.
    QTimer::singleShot(0, frame, [frame] { qt::deliver(frame, e_create{}); });
    return window;
}

wl_window wl_task_window() {
    task_frame* frame = task_frame::current();
    return frame ? qt::handle_of(frame) : wl_window::none;
}

wl_window wl_active_child() {
    QWidget* child = task_frame::get().active_child();
    return child ? qt::handle_of(child) : wl_window::none;
}

wl_size wl_client_area() {
    return qt::from_qt(task_frame::get().client().size());
}

void wl_enable_menu_command(wl_id command, bool enabled) {
    task_frame::get().action(command).setEnabled(enabled);
}

void wl_track_popup(wl_window child, wl_id menu, pnt point) {
    const QWidget* viewport = qt::widget_as<QAbstractScrollArea>(child).viewport();
    // The commands must be up to date before the menu shows. `popup` returns at once, and a choice
    // arrives later through the action's `triggered`.
    qt::deliver(&task_frame::get(), e_initmenu{});
    qt::find_by_id<QMenu>(task_frame::get(), menu)->popup(viewport->mapToGlobal(qt::to_qt(point)));
}

void tp_toolbar_put_value(wl_status_field field, std::string_view text) {
    QLabel& label = task_frame::get().status_field(static_cast<std::size_t>(field));
    // A line break would make the label taller than one line.
    label.setText(qt::shown(text).replace(u'\n', u' '));
    // "Reading" and "Writing" announce work during which no event is delivered.
    if (QApplication::overrideCursor())
        label.repaint();
}

std::string tp_toolbar_value(wl_status_field field) {
    return task_frame::get().status_field(static_cast<std::size_t>(field)).text().toStdString();
}

void tp_msgwin_write(std::string_view text) {
    QPlainTextEdit& messages = task_frame::get().messages();
    // Text goes in at the cursor, which the user may have moved, and would replace a selection.
    messages.moveCursor(QTextCursor::End);
    messages.insertPlainText(qt::shown(text));
    messages.ensureCursorVisible();
}

wl_window wl_open_splash_window(int milliseconds) {
    auto* splash = new splash_window(&task_frame::get());
    const wl_window window = qt::handle_of(splash);
    QTimer::singleShot(milliseconds, splash, [window] { wl_dispose_window(window); });
    splash->show();
    return window;
}

} // namespace zolt
