#pragma once

#include "platform/wl/picture.h"
#include "store/reports.h"

#include <set>

namespace zolt {

/// Reads a ".bmp", ".dib" or ".wmf" file, and reports why when it cannot. A file with any other
/// extension fails without a word.
[[nodiscard]] std::optional<wl_picture> load_picture_file(const reports& report,
                                                          const std::string& file);

/// The path of a bitmap file for a picture, named after it and taken by nothing in the directory.
/// Nor has it one of the `reserved` names, whose files may have been lost.
std::string unique_picture_file(const std::string& directory, std::string_view picture_name,
                                const std::set<std::string>& reserved);

/// The path of the file that a record names. Fails for anything but a bitmap file of the directory
/// itself: a database may come from anyone, and the file will be read and perhaps deleted.
[[nodiscard]] std::optional<std::string> stored_picture_file(const std::string& directory,
                                                             std::string_view file_name);

} // namespace zolt
