#pragma once

#include "platform/wl/event.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

class QLabel;
class QMdiArea;
class QPlainTextEdit;

namespace zolt::qt {

/// The widget of the task window.
class task_frame : public QMainWindow {
public:
    task_frame();

    /// Null before the task window opens and after it has been disposed of.
    static task_frame* current();

    /// Raises `rt_error` when there is none.
    static task_frame& get();

    /// Has `e_initmenu` sent once the present event is over. Every event that reaches a handler
    /// does this; a widget calls it when it changes by itself, as an editor's selection does.
    static void refresh_commands_soon();

    /// Opens a child window around a widget. The handle stands for the widget.
    wl_window open_child(QWidget* content, std::string_view caption, const rct& place,
                         wl_handler handler);

    /// The widget inside the active child window; null when there is none.
    QWidget* active_child() const;

    QMdiArea& client() const { return *client_; }
    QPlainTextEdit& messages() const { return *messages_; }
    QLabel& status_field(std::size_t index) const { return *status_fields_.at(index); }
    QAction& action(wl_id command) const { return *actions_.at(command.number()); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void carry_out(wl_id command);

    QMdiArea* client_ = nullptr;
    QPlainTextEdit* messages_ = nullptr;
    std::array<QLabel*, 2> status_fields_{};
    std::unordered_map<int, QAction*> actions_;
    QTimer refresh_;
};

} // namespace zolt::qt
