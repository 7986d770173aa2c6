/*
 * Reads picture files by their extension and settles which names in a directory a picture's file
 * may have. A new bitmap gets a short name from unique_picture_file, and the name that a record
 * gives later passes through stored_picture_file before the file is read or deleted. The functions
 * share no state; both name functions look at the disk when they are called.
 */
#include "picctl/picture_files.h"

#include "platform/rt/path.h"
#include "platform/rt/text.h"

namespace zolt {
namespace {

// Such a name suits every file system that a knowledge base may be copied to.
constexpr std::size_t stem_length = 8;

constexpr std::string_view bitmap_extension = ".BMP";

std::optional<wl_picture_kind> kind_of_file(std::string_view file) {
    const std::string extension = rt_lower(rt_path_extension(file));
    if (extension == ".bmp" || extension == ".dib")
        return wl_picture_kind::bitmap;
    if (extension == ".wmf")
        return wl_picture_kind::metafile;
    return std::nullopt;
}

// Counts characters and not bytes, so one outside ASCII gives a single underscore: "Café plan 2"
// becomes "CAF__PLA".
std::string sanitize_name(std::string_view name) {
    std::string stem;
    while (!name.empty() && stem.size() < stem_length) {
        const char32_t character = rt_take_char(name);
        const bool plain = character < 0x80 && (rt_is_letter(character) || rt_is_digit(character));
        stem += plain ? static_cast<char>(character) : '_';
    }
    return rt_upper(stem);
}

} // namespace

std::optional<wl_picture> load_picture_file(const reports& report, const std::string& file) {
    const auto kind = kind_of_file(file);
    std::optional<wl_picture> picture;
    const auto read = [&] {
        try {
            picture = wl_read_picture_file(*kind, file);
        } catch (const rt_error&) {
            if (kind == wl_picture_kind::bitmap)
                report.display().stop_box(rt_format("Unable load picture from %", file));
            // The error goes on after the box, so that file_error_retry still learns of it.
            throw;
        }
    };
    return kind && report.file_error_retry(file, read) ? picture : std::nullopt;
}

std::string unique_picture_file(const std::string& directory, std::string_view picture_name,
                                const std::set<std::string>& reserved) {
    const std::string stem = sanitize_name(picture_name);
    for (int counter = 0;; ++counter) {
        const std::string number = counter == 0 ? "" : std::to_string(counter);
        // The digits take the place of the stem's end, which keeps it to eight characters:
        // "CAF__PLA" with counter 12 gives "CAF__P12.BMP".
        const std::string name =
            rt_format("%%%", stem.substr(0, stem_length - number.size()), number, bitmap_extension);
        std::string path = rt_path_join(directory, name);
        if (!reserved.contains(name) && !rt_find_file(path) && !rt_is_link(path))
            return path;
    }
}

std::optional<std::string> stored_picture_file(const std::string& directory,
                                               std::string_view file_name) {
    // The length is given because the set ends in a null character, at which it would otherwise be
    // cut short.
    if (file_name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
        !rt_equal_nocase(rt_path_extension(file_name), bitmap_extension))
        return std::nullopt;
    const std::string as_written = rt_path_join(directory, file_name);
    // A file that is not found keeps the path as written. The link test below applies to the
    // spelling found on disk.
    const std::string path = rt_find_file(as_written).value_or(as_written);
    return rt_is_link(path) ? std::nullopt : std::optional(path);
}

} // namespace zolt
