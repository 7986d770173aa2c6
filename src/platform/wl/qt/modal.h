#pragma once

#include <QDialog>

namespace zolt::qt {

/// The window over which a dialog opens: the active dialog, or else the task window.
QWidget* dialog_parent();

/// Runs a dialog modally with the usual cursor, and gives its result.
int run_modal(QDialog& dialog);

} // namespace zolt::qt
