#pragma once

// The help viewer: one window, made when it is first needed, which stays usable beside any dialog.

#include "platform/wl/help_file.h"

namespace zolt {

void wl_help_contents(const wl_help_file& file);

/// Raises `rt_error`, and leaves the viewer as it is, when the file has no such topic.
void wl_help_topic(const wl_help_file& file, wl_id context);

} // namespace zolt
