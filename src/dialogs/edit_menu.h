#pragma once

#include "dialogs/command.h"
#include "dialogs/workspace.h"

namespace zolt {

/// Carries out one of the commands from Undo to Replace in an editor control. Fails for any other.
[[nodiscard]] bool edit_menu_command(workspace& desk, wl_window editor, command id);

} // namespace zolt
