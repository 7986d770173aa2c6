#pragma once

#include <QImage>
#include <QRectF>

#include <optional>
#include <string>

namespace zolt::qt {

/// What has to be known of a metafile before any of it can be drawn.
struct metafile_layout {
    /// The size of one of the file's units in the coordinates that libwmf hands out.
    QSizeF unit;

    /// The part of the plane that the picture shows, in the file's units.
    QRectF frame;

    QSize natural_size;
};

/// Goes through the file without drawing, and so needs no fonts. Fails when it is damaged or draws
/// nothing.
std::optional<metafile_layout> measure_metafile(const std::string& bytes);

/// The frame stretched over a white image.
QImage render_metafile(const std::string& bytes, const metafile_layout& layout, QSize size);

} // namespace zolt::qt
