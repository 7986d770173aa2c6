#pragma once

#include "dialogs/workspace.h"
#include "files/document_dialogs.h"

namespace zolt {

/// Captions a window after the file that it shows, and tells in the status line what has just
/// happened to that file.
void caption_and_status(workspace& desk, document_kind kind, wl_window window, msg_key status,
                        std::string_view file);

} // namespace zolt
