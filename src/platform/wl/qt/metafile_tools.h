#pragma once

// The pens, brushes, fonts and raster operations of a metafile, as Qt's.

#include <QFont>
#include <QPainter>
#include <QPainterPath>

// After Qt's headers, which its macros would break.
#include <libwmf/ipa.h>

namespace zolt::qt {

/// Texts are laid out in a font of this many pixels and scaled, so that they keep their proportions
/// at any size of the picture.
inline constexpr int layout_font_height = 100;

inline QPointF in_units(wmfD_Coord point, QSizeF unit) {
    return {point.x / unit.width(), point.y / unit.height()};
}

inline QColor color_of(wmfRGB color) {
    return {color.r, color.g, color.b};
}

/// One pixel wide.
QPen pen_of(const wmfPen& pen);
QBrush brush_of(const wmfBrush& brush);
QFont font_of(const wmfFont& font);

/// Reads the bytes in the character set of the font.
QString text_of(const char* bytes, const wmfFont& font);

/// How the pen and the brush, or a block of pixels, are combined with what is drawn already.
QPainter::CompositionMode mode_of_drawing(const wmfDC& state);
QPainter::CompositionMode mode_of_block(U32 operation);

} // namespace zolt::qt
