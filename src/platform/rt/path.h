#pragma once

// Paths use "/" and keep their letter case.

#include <optional>
#include <string>
#include <string_view>

namespace zolt {

/// Everything up to and including the last "/"; empty when there is none.
std::string rt_path_directory(std::string_view path);

/// Everything after the last "/".
std::string rt_path_name(std::string_view path);

/// The name's last "." and what follows it; empty when there is none.
std::string rt_path_extension(std::string_view path);

/// The path with its extension replaced, or added. The extension includes its ".".
std::string rt_path_with_extension(std::string_view path, std::string_view extension);

/// The name inside the directory; the name alone when it is absolute or the directory is empty.
std::string rt_path_join(std::string_view directory, std::string_view name);

/// The path as seen from the root, without "." and "..".
std::string rt_path_absolute(std::string_view path);

bool rt_file_exists(const std::string& path);

/// True also of a symbolic link that leads nowhere.
bool rt_is_link(const std::string& path);

/// Finds a file that a knowledge base or a stored record names, perhaps in the manner of another
/// system: as written, then with "\" read as "/" and letter case ignored. A relative name is looked
/// for in the current directory, then in `beside`. Gives the path actually found.
[[nodiscard]] std::optional<std::string> rt_find_file(std::string_view name,
                                                      std::string_view beside = {});

/// Fails when the current directory has been removed or cannot be read.
[[nodiscard]] std::optional<std::string> rt_dir_current();

/// The running program's own file.
std::string rt_program_path();

/// The user's configuration directory, which is created if need be.
std::string rt_config_directory();

} // namespace zolt
