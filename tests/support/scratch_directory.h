#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {

/// An empty directory that is the current one, and the user's configuration directory, while the
/// object lives.
class scratch_directory {
public:
    scratch_directory();
    scratch_directory(const scratch_directory&) = delete;
    scratch_directory& operator=(const scratch_directory&) = delete;
    ~scratch_directory();

    /// The absolute path of a file in the directory.
    std::string path(std::string_view name) const { return path_ / name; }

    /// Writes the bytes as they are, creating directories on the way, and gives the absolute path.
    std::string write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;

    /// The names of the entries of the directory, or of one inside it, sorted.
    std::vector<std::string> entries(std::string_view directory = "") const;

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path path_;
};

/// The absolute path of a file of the source tree.
std::string source_path(std::string_view relative);

} // namespace zolt::test
