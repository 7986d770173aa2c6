/*
 * Builds the main window from its form, keeps the child windows in an MDI area and passes what the
 * user does to the program through `deliver`. A chosen command goes to the active child and, if
 * that does not take it, to the task window. The frame and its children close alike: the program
 * is asked first, and a window whose request it does not take is disposed of here. One zero timer
 * gathers the requests for `e_initmenu`, in which the program can bring its commands up to date.
 */
#include "platform/wl/qt/task_frame.h"

#include "embedded/ui_task_window.h"
#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/registry.h"
#include "platform/wl/window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QShortcut>

namespace zolt::qt {
namespace {

constexpr int message_lines = 3;

// Set by the constructor and not cleared here; once the window is gone, `wl_window_exists` tells
// that the handle is stale.
wl_window task_window = wl_window::none;

/// Asks the program before a child window closes.
class child_frame : public QMdiSubWindow {
public:
    explicit child_frame(QWidget* content) : content_(handle_of(content)) {
        setWidget(content);
        // The last entry is Close, to which Qt gives only one of these keys on this desktop.
        systemMenu()->actions().back()->setShortcuts({Qt::CTRL | Qt::Key_F4, Qt::CTRL | Qt::Key_W});
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // A handler that returns true has dealt with the request itself. The window may then still
        // be there, which cancels the closing, or be gone already, so the handle is checked again
        // below.
        if (wl_window_exists(content_) && !deliver(widget(), e_closerequest{}))
            wl_dispose_window(content_);
        if (wl_window_exists(content_))
            event->ignore();
        else
            QMdiSubWindow::closeEvent(event);
    }

private:
    wl_window content_;
};

} // namespace

task_frame::task_frame() {
    task_window = handle_of(this);
    Ui::task_window form{};
    form.setupUi(this);
    client_ = form.client;
    messages_ = form.messages;
    resize(screen()->availableSize() * 0.8);
    resizeDocks({form.message_window}, {fontMetrics().lineSpacing() * (message_lines + 2)},
                Qt::Vertical);

    for (QLabel*& field : status_fields_) {
        field = new QLabel;
        // Left to guess, a label would show text that looks like markup as rich text.
        field->setTextFormat(Qt::PlainText);
        field->setIndent(fontMetrics().averageCharWidth());
        // A long text must not make the window wider.
        field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        form.status_line->addWidget(field, 1);
    }

    for (QAction* action : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (const auto command = id_of(*action)) {
            actions_[command->number()] = action;
            connect(action, &QAction::triggered, this, [this, command] { carry_out(*command); });
        }
    }

    // The area sees to Ctrl+Tab itself.
    new QShortcut(Qt::CTRL | Qt::Key_F6, client_, client_, &QMdiArea::activateNextSubWindow);
    new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F6, client_, client_,
                  &QMdiArea::activatePreviousSubWindow);

    // Starting a running timer again only restarts it, so many requests during one event end in
    // one `e_initmenu`.
    refresh_.setSingleShot(true);
    connect(&refresh_, &QTimer::timeout, this, [this] { deliver(this, e_initmenu{}); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, refresh_commands_soon);
    connect(client_, &QMdiArea::subWindowActivated, client_, [](QMdiSubWindow* child) {
        if (child)
            deliver(child->widget(), e_getfocus{});
        refresh_commands_soon();
    });
}

task_frame* task_frame::current() {
    return wl_window_exists(task_window) ? &get() : nullptr;
}

task_frame& task_frame::get() {
    return widget_as<task_frame>(task_window);
}

void task_frame::refresh_commands_soon() {
    if (task_frame* frame = current())
        frame->refresh_.start(0);
}

wl_window task_frame::open_child(QWidget* content, std::string_view caption, const rct& place,
                                 wl_handler handler) {
    const wl_window child = handle_of(content);
    content->setWindowTitle(shown(caption));
    QMdiSubWindow* frame = client_->addSubWindow(new child_frame(content));
    frame->setGeometry(to_qt(place));
    frame->show();
    wl_focus_window(child);
    // Last, so that no event reaches the program before it knows the handle.
    wl_replace_event_handler(child, std::move(handler));
    return child;
}

QWidget* task_frame::active_child() const {
    // The area keeps its current subwindow even while another application is active.
    const QMdiSubWindow* frame = client_->currentSubWindow();
    return frame && !frame->isHidden() ? frame->widget() : nullptr;
}

void task_frame::closeEvent(QCloseEvent* event) {
    if (!deliver(this, e_closerequest{}))
        wl_dispose_window(task_window);
    // The handler may have kept the window, so the event is accepted only if the window is gone.
    event->setAccepted(!current());
}

void task_frame::carry_out(wl_id command) {
    // Keys can come faster than the commands are brought up to date.
    deliver(this, e_initmenu{});
    // The state is read after `e_initmenu`, so a shortcut for a command that was just disabled
    // does nothing.
    if (action(command).isEnabled() && !deliver(active_child(), e_menu{command}))
        deliver(this, e_menu{command});
}

} // namespace zolt::qt
