#pragma once

#include "platform/wl/types.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace zolt {

namespace qt {
class picture_content;
}

enum class wl_picture_kind { bitmap, metafile };

/// A bitmap or a metafile, ready to be drawn. It never changes, and its copies share one content.
class wl_picture {
public:
    /// The most that a picture may take in a file, and so in memory.
    static constexpr std::size_t max_bytes = std::size_t{128} << 20;

    /// Reads a bitmap with or without its file header, or a metafile with or without its placeable
    /// header. Fails when the bytes are damaged, empty or absurdly large.
    [[nodiscard]] static std::optional<wl_picture> decode(wl_picture_kind kind, std::string bytes);

    wl_picture_kind kind() const { return kind_; }

    /// The natural size in pixels, at least 1 by 1.
    wl_size size() const;

    /// The contents of a ".bmp" or ".wmf" file, from which `decode` makes the picture again.
    const std::string& bytes() const;

    /// For the layer itself.
    const qt::picture_content& content() const { return *content_; }

private:
    wl_picture(wl_picture_kind kind, std::shared_ptr<const qt::picture_content> content)
        : kind_(kind), content_(std::move(content)) {}

    wl_picture_kind kind_;
    std::shared_ptr<const qt::picture_content> content_;
};

/// Raises `rt_error` when the file cannot be read or holds no picture of that kind.
wl_picture wl_read_picture_file(wl_picture_kind kind, const std::string& path);

/// Whatever kind of image the clipboard holds, it is given as a bitmap.
bool wl_clipboard_has_picture();
[[nodiscard]] std::optional<wl_picture> wl_clipboard_get_picture();

} // namespace zolt
