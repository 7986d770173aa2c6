#pragma once

// Whole-file reading and writing. Every operation raises `rt_error` when it fails.

#include <functional>
#include <string>
#include <string_view>

namespace zolt {

/// A file of more than `max_bytes` is refused without being read.
std::string rt_read_bytes(const std::string& path, std::size_t max_bytes = std::string::npos);

/// The file's text in UTF-8, each line ending in a line feed alone.
std::string rt_read_text(const std::string& path);

/// A text that comes in pieces, so that a large one need never be in memory as a whole: the source
/// hands them to the sink in order.
using rt_text_sink = std::function<void(std::string_view)>;
using rt_text_source = std::function<void(const rt_text_sink&)>;

/// The new contents of a file, complete on the disk beside it and waiting to take its place. Until
/// `commit` the old file is untouched; without a `commit` nothing is left behind.
///
/// A link is followed, the permissions are kept and a read-only file is refused.
class rt_staged_file {
public:
    rt_staged_file(const std::string& path, std::string_view bytes);

    /// Each line feed is written as carriage return and line feed. The text is in code page 437
    /// when the old file is and the text fits, otherwise in UTF-8.
    rt_staged_file(const std::string& path, const rt_text_source& text);

    rt_staged_file(const rt_staged_file&) = delete;
    rt_staged_file& operator=(const rt_staged_file&) = delete;
    ~rt_staged_file();

    /// Where the new contents wait, for a library that insists on writing them itself.
    const std::string& staged_path() const { return staged_; }

    /// Makes the old file, with its permissions, the file `backup` as well, in place of any there.
    void keep_old_file_as(const std::string& backup) const;

    void commit();

private:
    void stage(const std::string& path, const std::function<void(int descriptor)>& fill);

    std::string target_;
    std::string staged_;
};

/// Creates or replaces a file; when that fails the old one stays whole.
void rt_write_bytes(const std::string& path, std::string_view bytes);
void rt_write_text(const std::string& path, std::string_view text);

/// For tidying up: a file that cannot be deleted is left, and no error is raised.
void rt_file_delete(const std::string& path);

} // namespace zolt
