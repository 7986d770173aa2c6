/*
 * Reads whole files and replaces them without ever leaving a half-written one under the real name.
 * New contents go to a temporary file in the target's directory, are synced, and take the target's
 * place by a rename in commit. A backup, if wanted, must be made between staging and commit, while
 * the target is still the old file. Failed system calls are turned into rt_error from errno, so
 * nothing may disturb errno before require reads it.
 */
#include "platform/rt/file.h"

#include "platform/rt/encoding.h"
#include "platform/rt/error.h"
#include "platform/rt/path.h"
#include "platform/rt/utility.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {
namespace {

namespace fs = std::filesystem;

// As many as the kernel follows.
constexpr int max_links = 40;

// Enough to make the calls to the system few, and little enough to stay in the processor's cache.
constexpr std::size_t bytes_per_write = 1 << 18;

rt_code code_of_errno(rt_code otherwise) {
    switch (errno) {
    // When writing, the file itself need not exist, so what is missing must be a directory on the
    // way.
    case ENOENT:
        return otherwise == rt_code::write_fault ? rt_code::path_not_found
                                                 : rt_code::file_not_found;
    case ENOTDIR:
        return rt_code::path_not_found;
    case EACCES:
    case EPERM:
    case EROFS:
        return rt_code::access_denied;
    case EAGAIN:
    case EBUSY:
    case ESTALE:
    case ETXTBSY:
        return rt_code::file_busy;
    case EISDIR:
        return rt_code::not_a_file;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return rt_code::disk_full;
    case ENAMETOOLONG:
    case ELOOP:
        return rt_code::bad_file_name;
    default:
        return otherwise;
    }
}

void require(bool succeeded, rt_code otherwise) {
    if (!succeeded)
        throw rt_error(code_of_errno(otherwise));
}

// The system would stop reading the name at the zero and open some other file.
void check_name(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        throw rt_error(rt_code::bad_file_name);
}

// A rename onto a link would replace the link and not the file behind it. A name that does not
// exist is no link either and comes back unchanged, which lets new files be created.
std::string follow_links(fs::path path) {
    for (int links = 0; links < max_links; ++links) {
        std::error_code not_a_link;
        const fs::path target = fs::read_symlink(path, not_a_link);
        if (not_a_link)
            return path;
        // A relative target counts from the link's directory: a/b pointing to c gives a/c. An
        // absolute target replaces the whole path.
        path = path.parent_path() / target;
    }
    throw rt_error(rt_code::bad_file_name);
}

// The permission bits are looked at too, because `access` lets the superuser write anything.
void check_replaceable(const std::string& path, const struct stat& status) {
    // A rename asks only for a writable directory, so without these checks it would replace even a
    // read-only file.
    if (!S_ISREG(status.st_mode))
        throw rt_error(rt_code::not_a_file);
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0)
        throw rt_error(rt_code::access_denied);
}

// The file lies in the target's directory because a rename cannot cross file systems. O_EXCL makes
// a name already taken fail with EEXIST, and the next number is tried: .zolt-812-0, then
// .zolt-812-1.
int create_beside(const std::string& target, mode_t mode, std::string& name) {
    const std::string stem = rt_path_directory(target) + ".zolt-" + std::to_string(getpid()) + "-";
    for (int number = 0;; ++number) {
        name = stem + std::to_string(number);
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0)
            return descriptor;
        require(errno == EEXIST, rt_code::write_fault);
    }
}

void write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the rest goes round again. One that takes
        // none counts as a fault, or the loop might not end.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        require(written > 0, rt_code::write_fault);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Says whether the text was all ASCII.
bool write_lines(int descriptor, const rt_text_source& text) {
    std::string bytes;
    bool ascii = true;
    const auto flush = [&] {
        // After the first piece outside ASCII the scan is skipped, as the answer can no longer
        // change.
        ascii = ascii && rt_is_ascii(bytes);
        write_all(descriptor, bytes);
        bytes.clear();
    };
    text([&](std::string_view piece) {
        // A line may be split between pieces: its beginning waits in the buffer, and the next
        // piece continues it.
        for (std::size_t end = 0; (end = piece.find('\n')) != std::string_view::npos;) {
            bytes.append(piece.substr(0, end)).append("\r\n");
            piece.remove_prefix(end + 1);
            if (bytes.size() >= bytes_per_write)
                flush();
        }
        bytes += piece;
    });
    flush();
    return ascii;
}

void rewrite_in_code_page(int descriptor, const std::string& path) {
    // Code-page bytes that happen to be valid UTF-8 would be read back as another text.
    const auto narrow = rt_to_cp437(rt_read_bytes(path));
    // In either case the UTF-8 already written stays as it is.
    if (!narrow || rt_is_utf8(*narrow))
        return;
    // Truncating does not move the write position; without the seek, the new text would follow a
    // gap of zero bytes.
    require(ftruncate(descriptor, 0) == 0 && lseek(descriptor, 0, SEEK_SET) == 0,
            rt_code::write_fault);
    write_all(descriptor, *narrow);
}

bool holds_code_page_text(const std::string& path) {
    try {
        return rt_file_exists(path) && !rt_is_utf8(rt_read_bytes(path));
    } catch (const rt_error&) {
        // An old file that cannot be read does not stop the save; the new text is then UTF-8.
        return false;
    }
}

} // namespace

std::string rt_read_bytes(const std::string& path, std::size_t max_bytes) {
    check_name(path);
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    require(descriptor >= 0, rt_code::read_fault);
    const scope_exit closing([&] { close(descriptor); });

    struct stat status {};
    require(fstat(descriptor, &status) == 0, rt_code::read_fault);
    if (!S_ISREG(status.st_mode))
        throw rt_error(rt_code::not_a_file);
    // Checked before the buffer is made, so an oversized file costs no memory.
    if (static_cast<std::size_t>(status.st_size) > max_bytes)
        throw rt_error(rt_code::file_too_large);

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        require(count >= 0, rt_code::read_fault);
        // The file has become shorter since its size was taken; the buffer is cut to what was
        // read.
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

std::string rt_read_text(const std::string& path) {
    return rt_decode_text(rt_read_bytes(path));
}

rt_staged_file::rt_staged_file(const std::string& path, std::string_view bytes) {
    stage(path, [&](int descriptor) { write_all(descriptor, bytes); });
}

rt_staged_file::rt_staged_file(const std::string& path, const rt_text_source& text) {
    stage(path, [&](int descriptor) {
        // ASCII is the same in both encodings, which saves reading the old file.
        const bool ascii = write_lines(descriptor, text);
        // The old file still has its place under path, so its encoding can be looked up now.
        if (!ascii && holds_code_page_text(path))
            rewrite_in_code_page(descriptor, staged_);
    });
}

void rt_staged_file::stage(const std::string& path, const std::function<void(int)>& fill) {
    check_name(path);
    target_ = follow_links(path);
    struct stat old {};
    const bool replacing = stat(target_.c_str(), &old) == 0;
    if (replacing)
        check_replaceable(target_, old);

    // Only the permission bits are carried over. A new file asks for 0666, which the process's
    // umask narrows.
    const mode_t mode = replacing ? old.st_mode & 0777 : 0666;
    const int descriptor = create_beside(target_, mode, staged_);
    const scope_exit closing([&] { close(descriptor); });
    if (replacing) {
        // Both may be refused, by the system or by a file system without owners, and neither is a
        // reason to give up the user's work.
        [[maybe_unused]] const int ignored = fchown(descriptor, old.st_uid, old.st_gid);
        // The umask also narrowed the mode given to open, so the old permissions are set again in
        // full.
        fchmod(descriptor, mode);
    }
    try {
        fill(descriptor);
        // The data must be on the disk before the rename, or a crash could leave the real name on
        // an incomplete file. EINVAL means that the file does not support syncing.
        require(fsync(descriptor) == 0 || errno == EINVAL, rt_code::write_fault);
    } catch (...) {
        // This runs within a constructor, and a constructor that throws gets no destructor call to
        // remove the file.
        unlink(staged_.c_str());
        throw;
    }
}

rt_staged_file::~rt_staged_file() {
    // The name is empty after a successful commit, when there is nothing left to remove.
    if (!staged_.empty())
        unlink(staged_.c_str());
}

void rt_staged_file::keep_old_file_as(const std::string& backup) const {
    if (struct stat old{}; stat(backup.c_str(), &old) == 0)
        check_replaceable(backup, old);

    // A second name takes no room on the disk, but not every file system can give one.
    const std::string spare = rt_path_directory(backup) + rt_path_name(staged_) + "-old";
    // Needed after success as well: when the backup is already a link to the same old file, the
    // rename does nothing and leaves the spare behind.
    const scope_exit tidying([&] { unlink(spare.c_str()); });
    if (link(target_.c_str(), spare.c_str()) != 0) {
        std::error_code error;
        fs::copy_file(target_, spare, error);
        // The library reports through its own error object, while require looks at errno.
        errno = error.value();
        require(!error, rt_code::write_fault);
    }
    require(rename(spare.c_str(), backup.c_str()) == 0, rt_code::write_fault);
}

void rt_staged_file::commit() {
    require(rename(staged_.c_str(), target_.c_str()) == 0, rt_code::write_fault);
    // Cleared only after the rename has succeeded, so a failed commit still lets the destructor
    // remove the staged file.
    staged_.clear();
}

void rt_write_bytes(const std::string& path, std::string_view bytes) {
    rt_staged_file(path, bytes).commit();
}

void rt_write_text(const std::string& path, std::string_view text) {
    rt_staged_file(path, [&](const rt_text_sink& sink) { sink(text); }).commit();
}

void rt_file_delete(const std::string& path) {
    if (rt_file_exists(path))
        unlink(path.c_str());
}

} // namespace zolt
