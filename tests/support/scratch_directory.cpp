/*
 * Gives each test a directory of its own: the constructor creates and enters it, and the
 * destructor returns to the earlier current directory and deletes it with its contents.
 */
#include "support/scratch_directory.h"

#include "platform/rt/file.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace zolt::test {

namespace fs = std::filesystem;

scratch_directory::scratch_directory() {
    // mkdtemp replaces the six X in this very string, so afterwards it holds the real name.
    std::string pattern = fs::temp_directory_path() / "zolt-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    path_ = fs::canonical(pattern);
    fs::current_path(path_);
    setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
}

scratch_directory::~scratch_directory() {
    std::error_code ignored;
    // Leave before deleting, or the process would stand in a directory that no longer exists.
    // Errors are dropped because a destructor must not throw.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

std::string scratch_directory::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string scratch_directory::read(std::string_view name) const {
    return rt_read_bytes(path(name));
}

std::vector<std::string> scratch_directory::entries(std::string_view directory) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_ / directory))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::string source_path(std::string_view relative) {
    return fs::path(ZOLT_SOURCE_DIR) / relative;
}

} // namespace zolt::test
