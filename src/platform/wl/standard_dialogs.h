#pragma once

// The desktop's own boxes and dialogs. All are modal, and those with a result fail on Cancel.

#include "platform/wl/font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zolt {

/// An empty caption is shown as "Note".
void wl_info_box_titled(std::string_view caption, std::string_view text);
void wl_error_box(std::string_view text);

[[nodiscard]] std::optional<std::string>
wl_ask_string(std::string_view caption, std::string_view prompt, std::string_view initial);

[[nodiscard]] std::optional<wl_font> wl_font_dialog(const wl_font& initial);

struct wl_file_filter {
    std::string title;
    std::string pattern; ///< Such as "*.kb"; several are separated by ";".
};

struct wl_file_request {
    std::string title;
    std::vector<wl_file_filter> filters;
    std::string pattern;   ///< The filter with this pattern is chosen at first.
    std::string directory; ///< Empty for the current one.
};

/// Gives the full path of a file that exists.
[[nodiscard]] std::optional<std::string> wl_open_file_dialog(const wl_file_request& request);

/// Gives a full path, after asking before an existing file is written over. A name that is typed
/// without an extension first gets this one, such as ".kb".
[[nodiscard]] std::optional<std::string> wl_save_file_dialog(const wl_file_request& request,
                                                             std::string_view extension);

} // namespace zolt
