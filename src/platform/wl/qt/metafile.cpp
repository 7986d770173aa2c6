#include "platform/wl/qt/metafile.h"

#include "platform/rt/utility.h"
#include "platform/wl/qt/bitmap.h"
#include "platform/wl/qt/metafile_painter.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <cstring>
#include <map>

#include <libwmf/api.h>

namespace zolt::qt {
namespace {

constexpr quint32 placeable_key = 0x9AC6CDD7;
constexpr std::size_t placeable_header_size = 22;
constexpr std::size_t header_size = 18;
constexpr std::size_t longest_record_field = 12;
constexpr std::size_t shortest_record = 6;

constexpr double pixels_per_inch = 96;

// Files count in units as fine as a hundredth of a millimetre, often without saying so.
constexpr int max_natural_side = 2048;

// The window that libwmf reports of a file that sets none.
constexpr QRect unset_window(0, 0, 1024, 1024);

// A small file can ask for hours of painting. What is not drawn by then is left out.
constexpr std::chrono::seconds max_playing_time(5);

// The average width of a letter, in heights of its font.
constexpr float estimated_letter_width = 0.6F;

/// The bytes for libwmf; empty when a record does not lie within them. It sizes its one buffer by
/// the header's word for the longest record, so that word is put right.
std::string checked_records(std::string bytes) {
    const bool placeable =
        bytes.size() >= 4 && qFromLittleEndian<quint32>(bytes.data()) == placeable_key;
    const std::size_t header = placeable ? placeable_header_size : 0;
    quint32 longest = 0;
    for (std::size_t place = header + header_size; place + shortest_record <= bytes.size();) {
        const auto words = qFromLittleEndian<quint32>(&bytes[place]);
        const bool last = qFromLittleEndian<quint16>(&bytes[place + 4]) == 0;
        const std::size_t size = std::size_t{2} * words;
        if (size < shortest_record || size > bytes.size() - place)
            break;
        longest = std::max(longest, words);
        place += size;
        if (last && size == shortest_record) {
            qToLittleEndian(longest, &bytes[header + longest_record_field]);
            return bytes;
        }
    }
    return {};
}

/// One pass of libwmf through a file, whose drawing goes to a painter if there is one.
class player {
public:
    player(const std::string& bytes, metafile_painter* painter)
        : bytes_(checked_records(bytes)), painter_(painter) {}

    std::optional<metafile_layout> play();

private:
    static player& of(wmfAPI* api) { return *static_cast<player*>(api->user_data); }
    static void connect(wmfAPI* api);

    template <auto Method, class Call>
    static void draw(wmfAPI* api, Call* call);
    template <metafile_painter::arc_kind Kind>
    static void draw_arc(wmfAPI* api, wmfDrawArc_t* call);
    static void read_bitmap(wmfAPI* api, wmfBMP_Read_t* call);
    static void free_bitmap(wmfAPI* api, wmfBMP* bitmap);
    static float string_width(wmfAPI* api, wmfFont* font, char* text);

    bool wants_drawing(const wmfDC& state);
    std::optional<metafile_layout> layout(const wmfAPI& api, const wmfD_Rect& drawn) const;

    std::string bytes_;
    metafile_painter* painter_;
    QDeadlineTimer deadline_{max_playing_time};

    /// The window and the unit at the first drawing hold for the whole picture.
    std::optional<wmfDC> first_state_;

    /// By the handle that libwmf holds.
    std::map<const void*, std::unique_ptr<QImage>> bitmaps_;
    qint64 bitmap_pixels_ = 0;
};

std::optional<metafile_layout> player::play() {
    wmfAPI_Options options{};
    options.function = connect;
    wmfAPI* api = nullptr;
    constexpr auto flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (bytes_.empty() || wmf_lite_create(&api, flags, &options) != wmf_E_None)
        return std::nullopt;

    wmfFontData fonts{[](wmfAPI*, wmfFont*) {}, string_width, nullptr};
    const scope_exit closing([&] { wmf_lite_destroy(api); });
    api->user_data = this;
    api->font_data = &fonts;
    wmf_status_function(api, &deadline_, [](void* deadline, float) -> int {
        return static_cast<QDeadlineTimer*>(deadline)->hasExpired();
    });

    wmfD_Rect drawn{};
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes_.data()), std::ssize(bytes_)) !=
            wmf_E_None ||
        wmf_scan(api, 0, &drawn) != wmf_E_None || wmf_play(api, 0, &drawn) != wmf_E_None)
        return std::nullopt;
    return layout(*api, drawn);
}

void player::connect(wmfAPI* api) {
    using painter = metafile_painter;
    auto& calls = *static_cast<wmfFunctionReference*>(api->function_reference);
    calls.draw_pixel = draw<&painter::pixel>;
    calls.draw_line = draw<&painter::line>;
    calls.poly_line = draw<&painter::polyline>;
    calls.draw_polygon = draw<&painter::polygon>;
    calls.draw_polypolygon = draw<&painter::polygons>;
    calls.draw_rectangle = draw<&painter::rectangle>;
    calls.draw_ellipse = draw<&painter::ellipse>;
    calls.draw_arc = draw_arc<painter::arc_kind::arc>;
    calls.draw_chord = draw_arc<painter::arc_kind::chord>;
    calls.draw_pie = draw_arc<painter::arc_kind::pie>;
    calls.draw_text = draw<&painter::text>;
    calls.rop_draw = draw<&painter::block>;
    calls.bmp_draw = draw<&painter::bitmap>;
    calls.region_paint = draw<&painter::fill_region>;
    calls.region_frame = draw<&painter::frame_region>;
    calls.region_clip = [](wmfAPI* from, wmfPolyRectangle_t* call) {
        if (painter* target = of(from).painter_)
            target->clip(*call);
    };
    calls.bmp_read = read_bitmap;
    calls.bmp_free = free_bitmap;
}

template <auto Method, class Call>
void player::draw(wmfAPI* api, Call* call) {
    if (player& self = of(api); self.wants_drawing(*call->dc))
        (self.painter_->*Method)(*call);
}

// libwmf clamps the two ends into the box, which changes their angles and, with an axis reversed,
// loses them. So they are taken from the record that it has just read: the end, the start and the
// corners of the box, each with its y first.
template <metafile_painter::arc_kind Kind>
void player::draw_arc(wmfAPI* api, wmfDrawArc_t* call) {
    player& self = of(api);
    const long record_end = WMF_TELL(api);
    if (!self.wants_drawing(*call->dc) || record_end < 16 || record_end > std::ssize(self.bytes_))
        return;
    const auto point = [&](long number) {
        const char* words = self.bytes_.data() + record_end - 16 + 4 * number;
        return QPointF(qFromLittleEndian<qint16>(words + 2), qFromLittleEndian<qint16>(words));
    };
    const QPointF centre = (point(2) + point(3)) / 2;
    self.painter_->arc(*call, Kind, point(1) - centre, point(0) - centre);
}

void player::read_bitmap(wmfAPI* api, wmfBMP_Read_t* call) {
    player& self = of(api);
    call->bmp = {};
    if (!call->buffer || call->length <= 0 || self.bitmap_pixels_ > max_picture_pixels)
        return;
    auto image = std::make_unique<QImage>(
        bitmap_pixels(bitmap_file(std::string(call->buffer, call->buffer + call->length))));
    if (image->isNull())
        return;
    call->bmp = {static_cast<U16>(image->width()), static_cast<U16>(image->height()), image.get()};
    self.bitmap_pixels_ += qint64{image->width()} * image->height();
    self.bitmaps_.emplace(call->bmp.data, std::move(image));
}

// A saved state may still hold the handle, so only the pixels are given back.
void player::free_bitmap(wmfAPI* api, wmfBMP* bitmap) {
    player& self = of(api);
    if (const auto entry = self.bitmaps_.find(bitmap->data); entry != self.bitmaps_.end()) {
        const QImage image = std::exchange(*entry->second, {});
        self.bitmap_pixels_ -= qint64{image.width()} * image.height();
    }
    *bitmap = {};
}

float player::string_width(wmfAPI* api, wmfFont* font, char* text) {
    const metafile_painter* painter = of(api).painter_;
    return painter ? painter->text_width(*font, text)
                   : estimated_letter_width * static_cast<float>(std::strlen(text));
}

bool player::wants_drawing(const wmfDC& state) {
    if (!first_state_)
        first_state_ = state;
    return painter_ && !deadline_.hasExpired();
}

// The frame is the window that the file sets, else the box of its placeable header, else the box
// around all that it draws.
std::optional<metafile_layout> player::layout(const wmfAPI& api, const wmfD_Rect& drawn) const {
    if (!first_state_)
        return std::nullopt;
    const QSizeF unit(std::abs(first_state_->pixel_width), std::abs(first_state_->pixel_height));
    if (!std::isnormal(unit.width()) || !std::isnormal(unit.height()))
        return std::nullopt;

    const wmfPlaceableMetaHeader& header = api.PlaceableMetaHeader;
    const QRectF box =
        QRectF(QPointF(header.Left, header.Top), QPointF(header.Right, header.Bottom)).normalized();
    const bool placeable = api.File->placeable && !box.isEmpty() && header.Inch > 0;
    const auto& window = first_state_->Window;

    QRectF frame(0, 0, std::abs(1.0 * window.width), std::abs(1.0 * window.height));
    if (frame.isEmpty() || (frame == unset_window && window.Ox == 0 && window.Oy == 0))
        frame = placeable ? box.translated(-1.0 * window.Ox, -1.0 * window.Oy)
                          : QRectF(in_units(drawn.TL, unit), in_units(drawn.BR, unit));
    if (!std::isfinite(frame.width() + frame.height()) || frame.isEmpty())
        return std::nullopt;

    QSizeF size = placeable ? box.size() * pixels_per_inch / header.Inch : frame.size();
    if (std::max(size.width(), size.height()) > max_natural_side)
        size.scale(max_natural_side, max_natural_side, Qt::KeepAspectRatio);
    return metafile_layout{unit, frame, size.toSize().expandedTo({1, 1})};
}

} // namespace

std::optional<metafile_layout> measure_metafile(const std::string& bytes) {
    return player(bytes, nullptr).play();
}

QImage render_metafile(const std::string& bytes, const metafile_layout& layout, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull()) {
        image.fill(Qt::white);
        metafile_painter painter(image, layout);
        player(bytes, &painter).play();
    }
    return image;
}

} // namespace zolt::qt
