#pragma once

// Pictures made to order, as the bytes of their files.

#include "platform/wl/types.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {

inline constexpr wl_color red{255, 0, 0};
inline constexpr wl_color green{0, 255, 0};
inline constexpr wl_color blue{0, 0, 255};

/// A ".bmp" file of 24 bits to the pixel. From 150 by 150 on it is stored in a file of its own.
std::string make_bitmap(wl_size size, const std::function<wl_color(pnt)>& color_at);
std::string make_bitmap(wl_size size, wl_color color = red);

/// The same bitmap without its file header, as a ".dib" file may be.
std::string without_file_header(std::string_view bitmap);

/// Writes a ".wmf" file record by record. The pen starts black and the brush white.
class metafile_builder {
public:
    /// The window is the part of the plane that the picture shows; without one it sets none.
    explicit metafile_builder(rct window = {});

    metafile_builder& pen(wl_color color, int width = 0);
    metafile_builder& brush(wl_color color);
    metafile_builder& font(int height, std::string_view face, int tenths_of_degrees = 0);

    metafile_builder& rectangle(rct box);
    metafile_builder& ellipse(rct box);
    metafile_builder& arc(rct box, pnt from, pnt to);
    metafile_builder& pie(rct box, pnt from, pnt to);
    metafile_builder& polygon(const std::vector<pnt>& corners);
    metafile_builder& text(pnt at, std::string_view bytes);

    /// Stretches what `make_bitmap` gave over the box.
    metafile_builder& bitmap(rct box, std::string_view file);

    /// Any record, from its 16-bit parameters in the order of the file and the bytes after them.
    metafile_builder& record(int function, const std::vector<int>& words,
                             std::string_view tail = {});

    /// After a `record` that creates a pen, a brush or a font.
    metafile_builder& select_new_object();

    std::string plain() const;

    /// With the header that makes one unit of the window a pixel.
    std::string placeable() const;

private:
    rct window_;
    std::string records_;
    int objects_ = 0;
    int longest_record_ = 3;
};

/// A placeable metafile that is one colour all over.
std::string make_metafile(wl_size size, wl_color color = blue);

} // namespace zolt::test
