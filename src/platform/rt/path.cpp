/*
 * Cuts paths into directory, name and extension at the last slash, and puts questions about files
 * to std::filesystem. The lookup tries a name as written, then piece by piece without regard to
 * letter case, first from the current directory and then from a second one. System calls go
 * through the overloads that take an error_code, so a failure shows as an empty or false result
 * and not as an exception.
 */
#include "platform/rt/path.h"

#include "platform/rt/text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace zolt {
namespace {

namespace fs = std::filesystem;

std::size_t name_start(std::string_view path) {
    return path.rfind('/') + 1; // npos + 1 is 0
}

// Of several entries that differ only in letter case, the same one is taken every time.
std::optional<fs::path> entry_nocase(const fs::path& directory, const fs::path& name) {
    if (rt_file_exists(directory / name))
        return directory / name;
    std::optional<fs::path> found;
    std::error_code error;
    // An empty directory has to be listed as ".", but candidates are built on the empty one, so a
    // result reads "a.txt" and not "./a.txt".
    for (fs::directory_iterator entry(directory.empty() ? "." : directory, error), end;
         !error && entry != end; entry.increment(error)) {
        const fs::path candidate = directory / entry->path().filename();
        if (rt_equal_nocase(candidate.filename().string(), name.string()) &&
            (!found || candidate < *found))
            found = candidate;
    }
    return found;
}

std::optional<std::string> find_in(std::string_view directory, std::string name) {
    if (std::string as_written = rt_path_join(directory, name); rt_file_exists(as_written))
        return as_written;

    // Done only after the literal name has failed, because a backslash is a legal character in a
    // file name here.
    std::ranges::replace(name, '\\', '/');
    fs::path found = directory;
    // The first part of an absolute name is "/", and joining that to a directory gives "/" alone,
    // so the walk then begins at the root.
    for (const fs::path& part : fs::path(name)) {
        const auto next = entry_nocase(found, part);
        if (!next)
            return std::nullopt;
        found = *next;
    }
    return found.string();
}

} // namespace

std::string rt_path_directory(std::string_view path) {
    return std::string(path.substr(0, name_start(path)));
}

std::string rt_path_name(std::string_view path) {
    return std::string(path.substr(name_start(path)));
}

std::string rt_path_extension(std::string_view path) {
    const std::string_view name = path.substr(name_start(path));
    // Without a dot, rfind gives npos and min turns it into the name's length, hence an empty
    // result. "a.tar.gz" gives ".gz".
    return std::string(name.substr(std::min(name.rfind('.'), name.size())));
}

std::string rt_path_with_extension(std::string_view path, std::string_view extension) {
    path.remove_suffix(rt_path_extension(path).size());
    return std::string(path).append(extension);
}

std::string rt_path_join(std::string_view directory, std::string_view name) {
    return fs::path(directory) / name;
}

std::string rt_path_absolute(std::string_view path) {
    // This works on the text alone: the path need not exist, and symbolic links are not followed.
    return fs::path(rt_path_join(rt_dir_current().value_or(""), path)).lexically_normal();
}

bool rt_file_exists(const std::string& path) {
    std::error_code error;
    // The system reads a path only up to a null character, so without this test a longer text
    // could pass for the file named by its beginning.
    return path.find('\0') == std::string::npos && fs::exists(path, error);
}

bool rt_is_link(const std::string& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
}

std::optional<std::string> rt_find_file(std::string_view name, std::string_view beside) {
    if (name.empty())
        return std::nullopt;
    auto found = find_in({}, std::string(name));
    return found || beside.empty() ? found : find_in(beside, std::string(name));
}

std::optional<std::string> rt_dir_current() {
    std::error_code error;
    const fs::path directory = fs::current_path(error);
    return error ? std::nullopt : std::optional(directory.string());
}

std::string rt_program_path() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

std::string rt_config_directory() {
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is ignored, as is an unset one.
    const fs::path directory = configured && fs::path(configured).is_absolute()
                                   ? fs::path(configured)
                                   : fs::path(home ? home : "") / ".config";
    std::error_code error;
    fs::create_directories(directory, error);
    return directory;
}

} // namespace zolt
