#include "platform/wl/qt/modal.h"

#include "platform/rt/utility.h"
#include "platform/wl/qt/task_frame.h"

#include <QApplication>

namespace zolt::qt {

QWidget* dialog_parent() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    auto* active = qobject_cast<QDialog*>(QApplication::activeWindow());
    if (active && active->isVisible())
        return active;
    return task_frame::current();
}

int run_modal(QDialog& dialog) {
    int waits = 0;
    for (; QApplication::overrideCursor(); ++waits)
        QApplication::restoreOverrideCursor();
    const scope_exit wait_again([&] {
        for (; waits > 0; --waits)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    });
    task_frame::refresh_commands_soon();
    // This blocks the task window with all that belongs to it, which is all but the help viewer.
    dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec();
}

} // namespace zolt::qt
