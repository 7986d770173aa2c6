#pragma once

#include "platform/wl/types.h"

#include <string_view>

namespace zolt {

/// Prints a text in a fixed-pitch font, each page headed by the caption and its number. A tab is
/// printed as `tab_width` blanks, and a line too long for the paper goes on in the next.
void print_text(std::string_view caption, std::string_view text, int tab_width);

/// Prints the text of an editor control under its caption.
void print_window(wl_window editor);

} // namespace zolt
