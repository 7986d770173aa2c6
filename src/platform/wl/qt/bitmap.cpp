/*
 * Completes the bytes of a bitmap into a whole file, hands such files to Qt for decoding, and
 * turns images into bitmap files. `bitmap_file` measures header, colour table and pixels from the
 * fields before Qt sees them, and its result is what `bitmap_pixels` takes. An empty string means
 * that there is no usable bitmap.
 */
#include "platform/wl/qt/bitmap.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

#include <cstdlib>

namespace zolt::qt {
namespace {

constexpr qint64 file_header_size = 14;
constexpr qint64 pixel_offset_field = 10;
constexpr qint64 core_header_size = 12;
constexpr qint64 info_header_size = 40;

enum class compression : quint32 { none, run_length_8, run_length_4, bit_fields };

/// 0 beyond the end of the bytes.
template <class Number>
qint64 field(std::string_view bytes, qint64 offset) {
    return offset + qint64{sizeof(Number)} <= std::ssize(bytes)
               ? qFromLittleEndian<Number>(bytes.data() + offset)
               : 0;
}

struct bitmap_header {
    qint64 width = 0;
    qint64 height = 0;
    qint64 depth = 0;
    compression packing = compression::none;

    /// With the colour table.
    qint64 size = 0;

    qint64 least_pixel_bytes() const {
        const bool runs =
            packing == compression::run_length_8 || packing == compression::run_length_4;
        // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 * 4
        // gives 12 bytes. The length of run-length data depends on the picture, so only its
        // two-byte end mark can be demanded.
        return runs ? 2 : (width * depth + 31) / 32 * 4 * height;
    }
};

bitmap_header read_header(std::string_view bytes) {
    const qint64 size = field<quint32>(bytes, 0);
    const auto full_table = [](qint64 depth) { return depth <= 8 ? qint64{1} << depth : 0; };
    if (size == core_header_size) {
        const qint64 depth = field<quint16>(bytes, 10);
        return {field<quint16>(bytes, 4), field<quint16>(bytes, 6), depth, compression::none,
                size + 3 * full_table(depth)};
    }
    const qint64 depth = field<quint16>(bytes, 14);
    const auto packing = static_cast<compression>(field<quint32>(bytes, 16));
    const qint64 colours = field<quint32>(bytes, 32);
    // The three masks follow a 40-byte header; longer headers hold them inside. With 8 bits, no
    // masks and a colour count of 0, the size is 40 + 4 * 256 = 1064.
    const qint64 masks = size == info_header_size && packing == compression::bit_fields ? 3 : 0;
    return {field<qint32>(bytes, 4), std::abs(field<qint32>(bytes, 8)), depth, packing,
            size + 4 * (masks + (colours > 0 ? colours : full_table(depth)))};
}

// A negative width fails the first test. 8000 by 4000 just passes.
bool is_reasonable(const bitmap_header& header) {
    return std::min(header.width, header.height) > 0 &&
           std::max(header.width, header.height) <= max_picture_side &&
           header.width * header.height <= max_picture_pixels;
}

} // namespace

std::string bitmap_file(std::string bytes) {
    if (!bytes.starts_with("BM"))
        bytes.insert(0, std::string("BM").append(file_header_size - 2, '\0'));
    if (std::ssize(bytes) < file_header_size)
        return {};

    const bitmap_header header = read_header(std::string_view(bytes).substr(file_header_size));
    qint64 offset = field<quint32>(bytes, pixel_offset_field);
    // An offset of 0 means that the pixels follow the colour table directly.
    if (offset == 0)
        offset = file_header_size + header.size;
    if (!is_reasonable(header) || offset + header.least_pixel_bytes() > std::ssize(bytes))
        return {};
    qToLittleEndian(static_cast<quint32>(bytes.size()), &bytes[2]);
    qToLittleEndian(static_cast<quint32>(offset), &bytes[pixel_offset_field]);
    return bytes;
}

QImage bitmap_pixels(std::string_view file) {
    return QImage::fromData(QByteArrayView(file), "bmp");
}

std::string encode_bitmap(const QImage& image) {
    QImage opaque(image.size(), QImage::Format_RGB32);
    if (opaque.isNull())
        return {};
    // Without white beneath, transparent parts would come out in whatever colour the new image
    // held.
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), image);
    QBuffer buffer;
    opaque.save(&buffer, "bmp");
    return buffer.data().toStdString();
}

} // namespace zolt::qt
