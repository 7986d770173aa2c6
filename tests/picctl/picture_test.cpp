/*
 * Checks pictures from their bytes to their pixels: decoding bitmaps and metafiles, refusing bad
 * data, the clipboard, picture files and the size of a stored metafile. Most tests build the bytes
 * with a helper, decode them and draw the result into an image, where single pixels are probed.
 * Text can't be compared pixel by pixel, so its bounding box is measured instead. The file tests
 * also look at the boxes shown to the user, which take_boxes hands over and clears.
 */
#include "driver/driver.h"
#include "picctl/picture_files.h"
#include "picctl/pictures_db.h"
#include "platform/wl/qt/picture_content.h"
#include "support/scratch_directory.h"
#include "support/test_pictures.h"
#include "support/test_store.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include <gmock/gmock.h>

namespace zolt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto bitmap = wl_picture_kind::bitmap;
constexpr auto metafile = wl_picture_kind::metafile;

// Different halves reveal a bitmap that is drawn upside down.
std::string red_over_blue() {
    return make_bitmap({5, 8}, [](pnt at) { return at.y < 4 ? red : blue; });
}

QImage drawn(const wl_picture& picture, QSize size) {
    // Qt needs its application object before text can be painted. Tests draw repeatedly, so this
    // must bear being called again.
    start_toolkit();
    QImage image(size, QImage::Format_RGB32);
    // Gray is neither the white ground of the pictures nor a probed colour, so places left
    // unpainted are noticed.
    image.fill(Qt::gray);
    QPainter painter(&image);
    qt::draw_picture(painter, picture, image.rect());
    return image;
}

/// The box around the pixels that are not white.
QRect ink(const QImage& image) {
    // A null QRect united with another gives that other one, so the box starts with the first
    // pixel found and stays null for a white image.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(pictures, a_bitmap_is_read_with_or_without_its_file_header) {
    for (const std::string& bytes : {red_over_blue(), without_file_header(red_over_blue())}) {
        const wl_picture picture = wl_picture::decode(bitmap, bytes).value();
        EXPECT_EQ(picture.size(), (wl_size{5, 8}));
        // Both forms come back as the complete file, header included.
        EXPECT_EQ(picture.bytes(), red_over_blue());
        const QImage image = drawn(picture, {50, 40});
        // Scaled from 5 by 8 to 50 by 40, the red half must still be on top.
        EXPECT_EQ(image.pixelColor(0, 0), Qt::red);
        EXPECT_EQ(image.pixelColor(49, 39), Qt::blue);
    }

    // Two pixels of one bit each, after a table of blue and red.
    std::string paletted = without_file_header(make_bitmap({2, 1})).substr(0, 40);
    // In the 40 bytes of the header, the bits per pixel stand at offset 14.
    paletted[14] = 1;
    // The length must be given, as the literal contains zero bytes and would otherwise end at the
    // first.
    paletted.append("\xFF\0\0\0\0\0\xFF\0\x40\0\0\0", 12);
    const QImage image = drawn(wl_picture::decode(bitmap, paletted).value(), {2, 1});
    EXPECT_EQ(image.pixelColor(0, 0), Qt::blue);
    EXPECT_EQ(image.pixelColor(1, 0), Qt::red);
}

TEST(pictures, damaged_empty_and_absurd_bytes_are_refused) {
    for (const auto& [kind, whole] :
         {std::pair(bitmap, red_over_blue()), std::pair(metafile, make_metafile({9, 9}))}) {
        // Every cut is tried, from no bytes at all to one byte too few.
        for (std::size_t length = 0; length < whole.size(); ++length)
            EXPECT_FALSE(wl_picture::decode(kind, whole.substr(0, length))) << length;
        // The kind is checked against the bytes: a whole file of one kind is refused as the other.
        EXPECT_FALSE(wl_picture::decode(kind == bitmap ? metafile : bitmap, whole));
    }
    // This metafile has a header and a frame but draws nothing.
    EXPECT_FALSE(wl_picture::decode(metafile, metafile_builder({0, 0, 9, 9}).placeable()));

    // Run lengths let a few bytes claim any number of pixels: the bitmap ends at once, and the
    // toolkit would fill all the rest. Beyond the limit that is refused.
    const auto run_length_bitmap = [](std::uint32_t side) {
        // The header, 8 bits to the pixel in runs, two colours, and the code that ends the bitmap.
        const std::uint32_t fields[] = {40, side, side, 1 | 8 << 16, 1,        2,
                                        0,  0,    2,    0,           0xff0000, 0xff};
        std::string bytes;
        for (const std::uint32_t field : fields) {
            // The low byte goes first, as the format demands, whatever the order of the machine.
            for (int byte = 0; byte < 4; ++byte)
                bytes += static_cast<char>(field >> (8 * byte));
        }
        // Here too the length is needed, because the first byte is zero.
        return bytes + std::string("\0\1", 2);
    };
    // The file has the same length for any side: 12 fields of 4 bytes and the 2 of the code. So
    // the claimed size alone decides that 40 passes and 6000, with 36 million pixels, does not.
    EXPECT_TRUE(wl_picture::decode(bitmap, run_length_bitmap(40)));
    for (const std::uint32_t side : {6000U, 30000U})
        EXPECT_FALSE(wl_picture::decode(bitmap, run_length_bitmap(side))) << side;
}

TEST(pictures, a_metafile_looks_the_same_whatever_its_header_and_axes) {
    constexpr int set_map_mode = 0x0103;
    constexpr int anisotropic = 8;
    constexpr int set_text_align = 0x012E;
    constexpr int right = 2;

    // The three bits of the variant are independent: 1 turns the vertical axis upward, 2 records a
    // map mode, 4 puts the placeable header in front. Each of the 8 mixtures must give the same
    // image.
    for (int variant = 0; variant < 8; ++variant) {
        SCOPED_TRACE(variant);
        const bool upward = variant & 1;
        // Shapes are given in a plane of 200 by 100 that starts at the upper left. Its top lies at
        // 200 when the axis points down and at 300 when it points up, so y = 100 becomes 300 or
        // 200.
        const auto at = [&](int x, int y) { return pnt{100 + x, upward ? 300 - y : 200 + y}; };
        // The corners are converted one by one, so with an upward axis the top is the larger
        // number, as in 100, 300, 300, 200 for the whole picture.
        const auto box = [&](int left, int top, int width, int height) {
            const pnt from = at(left, top);
            const pnt to = at(left + width, top + height);
            return rct{from.x, from.y, to.x, to.y};
        };
        metafile_builder file(box(0, 0, 200, 100));
        if (variant & 2)
            file.record(set_map_mode, {anisotropic});
        // The two points just give directions from the centre at 30, 20: one to the right, one
        // straight up. Counterclockwise between them lies the upper right quarter of the ellipse.
        file.brush(green).pie(box(0, 0, 60, 40), at(500, 20), at(30, 0));
        file.polygon({at(70, 0), at(110, 0), at(70, 40)})
            .bitmap(box(120, 0, 80, 40), red_over_blue());
        file.font(20, "Arial").record(set_text_align, {right}).text(at(150, 60), "H\xC4H");

        const wl_picture picture =
            wl_picture::decode(metafile, variant & 4 ? file.placeable() : file.plain()).value();
        EXPECT_EQ(picture.size(), (wl_size{200, 100}));
        // The image is twice the size of the picture, so a probe at 80, 25 looks at 40, 12 of the
        // plane: inside the pie. Further probes lie just outside the pie and the triangle, and in
        // both halves of the bitmap.
        const QImage image = drawn(picture, {400, 200});
        const std::vector<std::pair<QPoint, QColor>> probes{
            {{80, 25}, Qt::green},  {{40, 25}, Qt::white},  {{80, 55}, Qt::white},
            {{150, 20}, Qt::green}, {{210, 70}, Qt::white}, {{390, 10}, Qt::red},
            {{250, 70}, Qt::blue}};
        for (const auto& [point, color] : probes)
            EXPECT_EQ(image.pixelColor(point), color) << point.x() << ", " << point.y();

        // The shapes end at 40, or 80 in the image, so the lower half holds nothing but text.
        const QRect text = ink(image.copy(0, 100, 400, 100));
        // The text is aligned to the right at 150, which is 300 in the image. The tolerances allow
        // for fonts that differ between machines.
        EXPECT_NEAR(text.right(), 297, 4);
        EXPECT_NEAR(text.bottom(), 56, 4);
        EXPECT_NEAR(text.width(), 80, 12);
    }
}

TEST(pictures, a_metafile_without_a_window_shows_all_that_it_draws) {
    const std::string file = metafile_builder().brush(red).rectangle({500, 700, 800, 800}).plain();
    const wl_picture picture = wl_picture::decode(metafile, file).value();
    // With no window given, the size comes from what is drawn: 800 - 500 = 300.
    EXPECT_NEAR(picture.size().width, 300, 2);
    EXPECT_EQ(drawn(picture, {30, 30}).pixelColor(3, 26), Qt::red);
}

TEST(pictures, the_clipboard_carries_a_bitmap) {
    start_toolkit();
    // The clipboard is filled with text first, so that it is neither empty nor left with a picture
    // from elsewhere.
    QGuiApplication::clipboard()->setText("no picture");
    EXPECT_FALSE(wl_clipboard_has_picture());
    EXPECT_FALSE(wl_clipboard_get_picture());

    QImage copied(20, 10, QImage::Format_ARGB32);
    // Transparent pixels must come out white, as checked below.
    copied.fill(Qt::transparent);
    copied.setPixelColor(10, 5, Qt::green);
    QGuiApplication::clipboard()->setImage(copied);
    EXPECT_TRUE(wl_clipboard_has_picture());
    const wl_picture pasted = wl_clipboard_get_picture().value();
    EXPECT_EQ(pasted.kind(), bitmap);
    EXPECT_EQ(pasted.size(), (wl_size{20, 10}));
    EXPECT_EQ(drawn(pasted, {20, 10}).pixelColor(10, 5), Qt::green);
    EXPECT_EQ(drawn(pasted, {20, 10}).pixelColor(0, 0), Qt::white);
}

TEST(picture_files, are_read_by_their_extension_and_reported_when_bad) {
    const scratch_directory directory;
    test_store store;
    const auto load = [&](std::string_view name, std::string_view bytes) {
        return load_picture_file(store.report, directory.write(name, bytes));
    };
    EXPECT_TRUE(load("house.Bmp", red_over_blue()));
    EXPECT_TRUE(load("SKY.DIB", without_file_header(red_over_blue())));
    EXPECT_TRUE(load("HOUSE.WMF", make_metafile({9, 9})));
    // The bytes are a good bitmap, but the extension is not one of a picture. This is refused
    // without a box.
    EXPECT_FALSE(load("photo.gif", red_over_blue()));
    EXPECT_THAT(store.take_boxes(), IsEmpty());

    EXPECT_FALSE(load("empty.wmf", ""));
    EXPECT_THAT(store.take_boxes(), ElementsAre(HasSubstr("not a picture")));

    // One byte above the limit is enough. The relative name works because the scratch directory is
    // the current one.
    std::filesystem::resize_file("house.Bmp", wl_picture::max_bytes + 1);
    EXPECT_FALSE(load_picture_file(store.report, "house.Bmp"));
    EXPECT_THAT(store.take_boxes(),
                ElementsAre("Error: Unable load picture from house.Bmp", HasSubstr("too large")));
}

TEST(picture_files, a_stored_metafile_keeps_the_size_of_the_control_it_came_into) {
    const scratch_directory directory;
    test_store store;
    pictures_db pictures(store.store());
    pictures.set_pictures_dir("");
    ASSERT_TRUE(pictures.create_pictures_db());
    // The bitmap inside is large, yet the metafile goes into the database: no further file appears
    // beside it.
    const std::string file =
        metafile_builder().bitmap({0, 0, 9, 9}, make_bitmap({200, 200})).plain();
    // The size of the control is stored along with the picture, as its natural size.
    EXPECT_TRUE(pictures.store_picture(
        "plan", new_picture(wl_picture::decode(metafile, file).value(), {240, 120})));
    EXPECT_THAT(directory.entries(), ElementsAre("pictures.dba"));

    shown_picture shown = pictures.picture_for_control("plan").value();
    EXPECT_EQ(shown.picture.bytes(), file);
    // A fitted metafile fills the frame entirely instead of keeping its proportions.
    EXPECT_EQ(shown.frame_in({500, 400}).area, (rct{0, 0, 500, 400}));
    shown.scale = picture_scale::keep;
    // At its own size it takes the 240 by 120 of the control, not the 9 by 9 of its drawing.
    EXPECT_EQ(shown.frame_in({500, 400}).area, (rct{0, 0, 240, 120}));
}

} // namespace
} // namespace zolt::test
