/*
 * Decodes bitmaps and metafiles into content that copies of a picture share, and draws that
 * content at whatever size the device needs. Decoding keeps the bytes with either pixels or a
 * metafile layout, and gives no picture when neither yields a size. Drawing works out the size in
 * device pixels and asks the content for an image of it, which is made on demand and cached.
 */
#include "platform/rt/error.h"
#include "platform/rt/file.h"
#include "platform/wl/qt/bitmap.h"
#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/picture_content.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include <cmath>

namespace zolt {
namespace {

// A page at 300 dots to the inch. Anything larger is stretched from an image of this size.
constexpr double max_rendered_pixels = 9'000'000;

// Scales both sides by one factor, so the proportions stay: 6000 by 6000 is four times the pixel
// limit, giving a factor of 0.5 and at most 3000 by 3000. The lower bound of one pixel keeps a
// very thin picture from vanishing.
QSize within_limits(QSizeF size) {
    const double shrink =
        std::min({1.0, std::sqrt(max_rendered_pixels / (size.width() * size.height())),
                  qt::max_picture_side / std::max(size.width(), size.height())});
    return (size * shrink).toSize().expandedTo({1, 1});
}

} // namespace

std::optional<wl_picture> wl_picture::decode(wl_picture_kind kind, std::string bytes) {
    if (bytes.size() > max_bytes)
        return std::nullopt;
    auto content = std::make_shared<qt::picture_content>();
    if (kind == wl_picture_kind::bitmap) {
        content->bytes = qt::bitmap_file(std::move(bytes));
        content->pixels = qt::bitmap_pixels(content->bytes);
        content->size = content->pixels.size();
    } else if (const auto layout = qt::measure_metafile(bytes)) {
        content->bytes = std::move(bytes);
        content->layout = layout;
        content->size = layout->natural_size;
    }
    // A metafile that could not be measured also ends here, since a default `QSize` is empty.
    if (content->size.isEmpty())
        return std::nullopt;
    return wl_picture(kind, std::move(content));
}

wl_size wl_picture::size() const {
    return qt::from_qt(content_->size);
}

const std::string& wl_picture::bytes() const {
    return content_->bytes;
}

wl_picture wl_read_picture_file(wl_picture_kind kind, const std::string& path) {
    auto picture = wl_picture::decode(kind, rt_read_bytes(path, wl_picture::max_bytes));
    if (!picture)
        throw rt_error(rt_code::bad_picture);
    return *picture;
}

bool wl_clipboard_has_picture() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

std::optional<wl_picture> wl_clipboard_get_picture() {
    return wl_picture::decode(wl_picture_kind::bitmap,
                              qt::encode_bitmap(QGuiApplication::clipboard()->image()));
}

const QImage& qt::picture_content::at_size(QSize wanted) const {
    if (wanted == pixels.size())
        return pixels;
    wanted = within_limits(wanted);
    // Compared after limiting, so different oversized requests that shrink to the same size share
    // one image.
    if (wanted != rendered_.size())
        rendered_ = layout ? render_metafile(bytes, *layout, wanted)
                           : pixels.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return rendered_;
}

void qt::draw_picture(QPainter& painter, const wl_picture& picture, const QRect& destination) {
    const QSize on_device = painter.deviceTransform().mapRect(destination).size();
    if (!destination.isEmpty() && !on_device.isEmpty())
        painter.drawImage(destination, picture.content().at_size(on_device));
}

} // namespace zolt
