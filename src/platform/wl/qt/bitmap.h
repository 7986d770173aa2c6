#pragma once

#include <QImage>

#include <string>
#include <string_view>

namespace zolt::qt {

/// A photograph from a good camera passes; a header that asks for gigabytes does not.
inline constexpr qint64 max_picture_pixels = 32'000'000;

/// The raster engine draws no further.
inline constexpr int max_picture_side = 32'767;

/// The bytes of a bitmap file, given with or without the file header. Empty when they describe an
/// absurd size or end before the pixels do, which Qt would let pass.
std::string bitmap_file(std::string bytes);

/// The pixels of what `bitmap_file` gave; null when they are damaged.
QImage bitmap_pixels(std::string_view file);

/// The bytes of a bitmap file that shows the image on white.
std::string encode_bitmap(const QImage& image);

} // namespace zolt::qt
