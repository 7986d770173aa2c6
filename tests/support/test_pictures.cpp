/*
 * Builds bitmap and metafile bytes in memory. Numbers become 16-bit words, low byte first,
 * whatever the machine. The drawing calls append their records through record, which also tracks
 * the longest; pen, brush and font select the new object at once, so they must precede the shapes
 * they affect. plain puts the header before the records, and placeable puts one more before that.
 */
#include "support/test_pictures.h"

#include <algorithm>

namespace zolt::test {
namespace {

constexpr int file_header_size = 14;

std::string bytes_of(const std::vector<int>& words) {
    std::string bytes;
    // The casts keep 16 bits, so -12 comes out as F4 FF and 0x020B as 0B 02.
    for (const int word : words)
        bytes.append({static_cast<char>(word), static_cast<char>(word >> 8)});
    return bytes;
}

std::string long_word(std::size_t value) {
    return bytes_of({static_cast<int>(value), static_cast<int>(value >> 16)});
}

int word_at(std::string_view bytes, std::size_t offset) {
    // Without the casts, a byte above 127 in a signed char would spread its sign over the other
    // byte.
    return static_cast<std::uint8_t>(bytes[offset]) | static_cast<std::uint8_t>(bytes[offset + 1])
                                                          << 8;
}

std::string padded(std::string_view bytes) {
    return std::string(bytes).append(bytes.size() % 2, '\0');
}

} // namespace

std::string make_bitmap(wl_size size, const std::function<wl_color(pnt)>& color_at) {
    std::string pixels;
    // A positive height in the header means that rows run from the bottom up.
    for (int y = size.height - 1; y >= 0; --y) {
        for (int x = 0; x < size.width; ++x) {
            const wl_color color = color_at({x, y});
            for (const std::uint8_t part : {color.blue, color.green, color.red})
                pixels += static_cast<char>(part);
        }
        // Rows fill multiples of 4 bytes, and at 3 bytes a pixel the gap equals width % 4: width 5
        // takes 15 bytes and 1 zero.
        pixels.append(size.width % 4, '\0');
    }
    // Eight words and 24 zero bytes make the 40 bytes named in the first word, so the pixels start
    // at 14 + 40 = 54.
    const std::string info =
        bytes_of({40, 0, size.width, 0, size.height, 0, 1, 24}).append(24, '\0');
    const std::size_t offset = file_header_size + info.size();
    return "BM" + long_word(offset + pixels.size()) + long_word(0) + long_word(offset) + info +
           pixels;
}

std::string make_bitmap(wl_size size, wl_color color) {
    return make_bitmap(size, [&](pnt) { return color; });
}

std::string without_file_header(std::string_view bitmap) {
    return std::string(bitmap.substr(file_header_size));
}

metafile_builder::metafile_builder(rct window) : window_(window) {
    if (window != rct{})
        record(0x020B, {window.top, window.left}).record(0x020C, {window.height(), window.width()});
}

metafile_builder& metafile_builder::pen(wl_color color, int width) {
    return record(0x02FA, {0, width, 0, color.red | color.green << 8, color.blue})
        .select_new_object();
}

metafile_builder& metafile_builder::brush(wl_color color) {
    return record(0x02FC, {0, color.red | color.green << 8, color.blue, 0}).select_new_object();
}

metafile_builder& metafile_builder::font(int height, std::string_view face, int tenths_of_degrees) {
    return record(0x02FB, {-height, 0, tenths_of_degrees, 0, 400, 0, 0, 0, 0},
                  std::string(face) + '\0')
        .select_new_object();
}

metafile_builder& metafile_builder::rectangle(rct box) {
    // The record stores its arguments last to first, hence bottom, right, top, left.
    return record(0x041B, {box.bottom, box.right, box.top, box.left});
}

metafile_builder& metafile_builder::ellipse(rct box) {
    return record(0x0418, {box.bottom, box.right, box.top, box.left});
}

metafile_builder& metafile_builder::arc(rct box, pnt from, pnt to) {
    return record(0x0817, {to.y, to.x, from.y, from.x, box.bottom, box.right, box.top, box.left});
}

metafile_builder& metafile_builder::pie(rct box, pnt from, pnt to) {
    return record(0x081A, {to.y, to.x, from.y, from.x, box.bottom, box.right, box.top, box.left});
}

metafile_builder& metafile_builder::polygon(const std::vector<pnt>& corners) {
    std::vector<int> words{static_cast<int>(corners.size())};
    for (const pnt corner : corners)
        words.insert(words.end(), {corner.x, corner.y});
    return record(0x0324, words);
}

metafile_builder& metafile_builder::text(pnt at, std::string_view bytes) {
    // The length counts the bytes before padding: "abc" has 3 but takes 4, so that y and x start
    // on a word.
    return record(0x0521, {static_cast<int>(bytes.size())}, padded(bytes) + bytes_of({at.y, at.x}));
}

metafile_builder& metafile_builder::bitmap(rct box, std::string_view file) {
    const std::string bits = without_file_header(file);
    // In bits, without the file header, the width lies at 4 and the height at 8.
    return record(0x0F43,
                  {0x0020, 0x00CC, 0, word_at(bits, 8), word_at(bits, 4), 0, 0, box.height(),
                   box.width(), box.top, box.left},
                  bits);
}

metafile_builder& metafile_builder::record(int function, const std::vector<int>& words,
                                           std::string_view tail) {
    const std::string body = bytes_of({function}) + bytes_of(words) + padded(tail);
    // Sizes count words, including the two of the size itself: a rectangle has 1 for the function
    // and 4 for the box, so 7.
    const int size = 2 + static_cast<int>(body.size()) / 2;
    longest_record_ = std::max(longest_record_, size);
    records_ += long_word(size) + body;
    return *this;
}

std::string metafile_builder::plain() const {
    // A record of size 3 and function 0 ends the file, and the total adds the 9 header words to
    // the body.
    const std::string body = records_ + bytes_of({3, 0, 0});
    return bytes_of({1, 9, 0x0300}) + long_word(9 + body.size() / 2) + bytes_of({objects_}) +
           long_word(longest_record_) + bytes_of({0}) + body;
}

std::string metafile_builder::placeable() const {
    std::vector<int> header{
        0xCDD7, 0x9AC6, 0, window_.left, window_.top, window_.right, window_.bottom, 96, 0, 0};
    int checksum = 0;
    for (const int word : header)
        checksum ^= word;
    header.push_back(checksum);
    return bytes_of(header) + plain();
}

metafile_builder& metafile_builder::select_new_object() {
    // The new object takes the next index because these methods never delete one; the final count
    // goes into the header.
    return record(0x012D, {objects_++});
}

std::string make_metafile(wl_size size, wl_color color) {
    const rct all{0, 0, size.width, size.height};
    return metafile_builder(all).pen(color).brush(color).rectangle(all).placeable();
}

} // namespace zolt::test
