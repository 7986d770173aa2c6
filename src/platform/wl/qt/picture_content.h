#pragma once

#include "platform/wl/picture.h"
#include "platform/wl/qt/metafile.h"

#include <QImage>

class QPainter;

namespace zolt::qt {

/// What the copies of a `wl_picture` share.
class picture_content {
public:
    std::string bytes;
    QSize size;

    /// A bitmap has the one, a metafile the other.
    QImage pixels;
    std::optional<metafile_layout> layout;

    /// The picture at a size. The last one is kept, so that a repaint is no more than a copy.
    const QImage& at_size(QSize wanted) const;

private:
    mutable QImage rendered_;
};

/// Stretches the whole picture over the rectangle.
void draw_picture(QPainter& painter, const wl_picture& picture, const QRect& destination);

} // namespace zolt::qt
