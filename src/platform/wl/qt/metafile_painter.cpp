/*
 * Paints the drawing calls that libwmf makes for a metafile onto a QImage. The constructor fits
 * the layout's frame to the image, and shapes are then given in the file's units and scaled by the
 * painter, while regions are worked out in pixels. Lines and closed shapes end in stroke or
 * fill_and_stroke, which leave out what is_drawable refuses. One painter serves all calls, so each
 * kind of drawing sets its composition mode afresh, and a method that turns smoothing off turns it
 * on again.
 */
#include "platform/wl/qt/metafile_painter.h"

#include <QFontMetricsF>

#include <cmath>

#include <libwmf/macro.h>

namespace zolt::qt {
namespace {

// Shapes that reach further than this many pixels are left out: Qt's sums would overflow, and a
// dashed line would take minutes.
constexpr double max_reach = 100'000;

// Qt takes no wider pen.
constexpr double max_pen_width = 32'767;

/// -1 along an axis that the file's window reverses.
QPointF axis_signs(const wmfDC& state) {
    return {state.Window.width < 0 ? -1.0 : 1.0, state.Window.height < 0 ? -1.0 : 1.0};
}

/// The area of a block of pixels. libwmf leaves its extent along the file's own axes, and may have
/// read it as 16 bits without a sign.
QRectF spanned(const wmfDC& state, QPointF corner, QPointF extent) {
    // A length of 65436 is really -100. The sign survives in the result, and bitmap reads from it
    // whether to mirror the image.
    const auto with_sign = [](double length) { return length > 32767.5 ? length - 65536 : length; };
    const QPointF signs = axis_signs(state);
    return {corner, QSizeF(signs.x() * with_sign(extent.x()), signs.y() * with_sign(extent.y()))};
}

} // namespace

metafile_painter::metafile_painter(QImage& image, const metafile_layout& layout)
    : unit_(layout.unit), painter_(&image) {
    // Qt applies the last step first: a point is moved by the frame's corner, then scaled. With a
    // frame from 50 to 250 and an image 100 wide, x = 150 lands on pixel 50. The frame must not be
    // empty.
    to_pixels_.scale(image.width() / layout.frame.width(), image.height() / layout.frame.height());
    to_pixels_.translate(-layout.frame.left(), -layout.frame.top());
    painter_.setTransform(to_pixels_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

void metafile_painter::pixel(const wmfDrawPixel_t& call) {
    const QRectF area(point(call.pt), QSizeF(1, 1));
    painter_.setCompositionMode(mode_of_drawing(*call.dc));
    if (is_drawable(area))
        painter_.fillRect(area, color_of(call.color));
}

void metafile_painter::line(const wmfDrawLine_t& call) {
    QPainterPath path(point(call.from));
    path.lineTo(point(call.to));
    stroke(*call.dc, path);
}

void metafile_painter::polyline(const wmfPolyLine_t& call) {
    QPainterPath path;
    path.addPolygon(points(call.pt, call.count));
    stroke(*call.dc, path);
}

void metafile_painter::polygon(const wmfPolyLine_t& call) {
    QPainterPath path;
    path.addPolygon(points(call.pt, call.count));
    path.closeSubpath();
    fill_and_stroke(*call.dc, path);
}

void metafile_painter::polygons(const wmfPolyPoly_t& call) {
    // All polygons share one path, so that the fill rule can leave holes where they overlap;
    // filled one by one, they would cover each other.
    QPainterPath path;
    for (int number = 0; number < call.npoly; ++number) {
        path.addPolygon(points(call.pt[number], call.count[number]));
        path.closeSubpath();
    }
    fill_and_stroke(*call.dc, path);
}

void metafile_painter::rectangle(const wmfDrawRectangle_t& call) {
    const QPointF radius = point({call.width, call.height}) / 2;
    QPainterPath path;
    path.addRoundedRect(box(call.TL, call.BR), std::abs(radius.x()), std::abs(radius.y()));
    // Smoothing would only blur straight edges, and leave seams between neighbours.
    painter_.setRenderHint(QPainter::Antialiasing, !radius.isNull());
    fill_and_stroke(*call.dc, path);
    painter_.setRenderHint(QPainter::Antialiasing);
}

void metafile_painter::ellipse(const wmfDrawArc_t& call) {
    QPainterPath path;
    path.addEllipse(box(call.TL, call.BR));
    fill_and_stroke(*call.dc, path);
}

void metafile_painter::arc(const wmfDrawArc_t& call, arc_kind kind, QPointF from, QPointF to) {
    const QRectF bounds = box(call.TL, call.BR);
    if (!is_drawable(bounds))
        return;
    // Qt measures the angles on the circle of which the ellipse is a stretched form.
    const QPointF signs = axis_signs(*call.dc);
    // The rays start at the centre of the box. In a box of 200 by 100, the ray (100, 50) to a
    // corner gives -45 degrees, not the -27 seen on the page. Angles grow anticlockwise while y
    // grows downwards, hence the minus.
    const auto angle = [&](QPointF ray) {
        return qRadiansToDegrees(std::atan2(-signs.y() * ray.y() * bounds.width(),
                                            signs.x() * ray.x() * bounds.height()));
    };
    const double sweep = angle(to) - angle(from);

    QPainterPath path(bounds.center());
    // From the centre, arcTo first draws a line to the start of the arc, which is a pie's first
    // side. Arcs and chords jump to that start instead.
    if (kind != arc_kind::pie)
        path.arcMoveTo(bounds, angle(from));
    // The sweep runs anticlockwise: from 170 to -170 degrees gives -340, and so 20. Equal ends
    // give 360, the whole ellipse.
    path.arcTo(bounds, angle(from), sweep > 0 ? sweep : sweep + 360);
    if (kind == arc_kind::arc) {
        stroke(*call.dc, path);
    } else {
        path.closeSubpath();
        fill_and_stroke(*call.dc, path);
    }
}

void metafile_painter::text(const wmfDrawText_t& call) {
    const wmfDC& state = *call.dc;
    const QFont font = font_of(*state.font);
    const QFontMetricsF metrics(font);
    const QString text = text_of(call.str, *state.font);

    // libwmf takes the baseline to lie a whole height below the top of a text, and at its bottom.
    const double angle = WMF_TEXT_ANGLE(state.font);
    const double height = std::abs(call.font_height) / unit_.height();
    QPointF anchor = point(call.pt);
    double baseline = 0;
    // TA_BASELINE contains the bit of TA_BOTTOM, so the masked value is compared as a whole. Text
    // aligned by its baseline needs neither branch.
    if ((state.textalign & TA_BASELINE) == TA_BOTTOM) {
        baseline = -metrics.descent();
    } else if ((state.textalign & TA_BASELINE) == TA_TOP) {
        // With an angle of 0 and a height of 20, this moves the anchor up by 20, to the top of the
        // text. The sine gives a distance in vertical units, which is converted to horizontal
        // ones.
        anchor -=
            QPointF(std::sin(angle) * unit_.height() / unit_.width(), std::cos(angle)) * height;
        baseline = metrics.ascent();
    }
    // Points are scaled from the layout font's size, then turned, then moved. The later translate
    // thus counts in layout units, along the slanted line.
    QTransform placing = QTransform::fromTranslate(anchor.x(), anchor.y());
    placing.rotateRadians(-angle).scale(height / layout_font_height, height / layout_font_height);

    // It also centres a text that should end at its point.
    const double width = metrics.horizontalAdvance(text);
    if ((state.textalign & TA_CENTER) == TA_RIGHT)
        placing.translate(-width / 2, 0);

    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    letters.addText(0, baseline, font, text);
    QPainterPath cell;
    cell.addRect(0, baseline - metrics.ascent(), width, metrics.height());
    cell = placing.map(cell);
    if (!is_drawable(cell.controlPointRect()))
        return;

    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (WMF_DC_OPAQUE(&state))
        painter_.fillPath(cell, color_of(state.bgcolor));
    painter_.fillPath(placing.map(letters), color_of(state.textcolor));
}

void metafile_painter::block(const wmfROP_Draw_t& call) {
    const QRectF area =
        spanned(*call.dc, point(call.TL), point(call.BR) - point(call.TL)).normalized();
    // Black, white and inversion happen whatever the brush, even a hollow one.
    const bool needs_brush =
        call.ROP != BLACKNESS && call.ROP != WHITENESS && call.ROP != DSTINVERT;
    painter_.setCompositionMode(mode_of_block(call.ROP));
    painter_.setRenderHint(QPainter::Antialiasing, false);
    if (is_drawable(area))
        painter_.fillRect(area, needs_brush ? brush(*call.dc) : QBrush(Qt::white));
    painter_.setRenderHint(QPainter::Antialiasing);
}

void metafile_painter::bitmap(const wmfBMP_Draw_t& call) {
    const auto* image = static_cast<const QImage*>(call.bmp.data);
    const QPointF extent(std::abs(call.pixel_width) * call.crop.w / unit_.width(),
                         std::abs(call.pixel_height) * call.crop.h / unit_.height());
    const QRectF area = spanned(*call.dc, point(call.pt), extent);
    const QRect source(call.crop.x, call.crop.y, call.crop.w, call.crop.h);
    // A freed bitmap may leave its handle behind with a null image, whose empty rectangle meets no
    // source, so nothing is drawn.
    if (!image || !source.intersects(image->rect()) || !is_drawable(area))
        return;
    painter_.setCompositionMode(mode_of_block(call.type));
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.drawImage(
        area.normalized(),
        image->copy(source & image->rect()).mirrored(area.width() < 0, area.height() < 0));
    painter_.setRenderHint(QPainter::Antialiasing);
}

void metafile_painter::fill_region(const wmfPolyRectangle_t& call) {
    fill(*call.dc, region(call));
}

void metafile_painter::frame_region(const wmfPolyRectangle_t& call) {
    const QRegion whole = region(call);
    const QRectF border = to_pixels_.mapRect(box({0, 0}, {call.width, call.height}));
    const int thickness = qRound(qBound(1.0, border.width(), max_reach));
    QRegion inside = whole;
    // What remains under a shift each way is the region without its rim. A block 10 wide with a
    // thickness of 2 keeps the middle 6, so the frame is 2 wide on either side.
    for (const QPoint shift : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        inside &= whole.translated(shift * thickness);
    fill(*call.dc, whole - inside);
}

void metafile_painter::clip(const wmfPolyRectangle_t& call) {
    // Clip regions are read through the painter's transform, and this one is already in pixels. A
    // call without rectangles lifts the clip.
    painter_.resetTransform();
    painter_.setClipRegion(region(call), call.count > 0 ? Qt::ReplaceClip : Qt::NoClip);
    painter_.setTransform(to_pixels_);
}

float metafile_painter::text_width(const wmfFont& font, const char* bytes) const {
    // libwmf multiplies it by the height in its own coordinates, and by the font's proportions.
    const double stretch =
        font.lfWidth > 0 && font.lfHeight > 0 ? 1.0 * font.lfWidth / font.lfHeight : 1;
    // The result is counted in font heights. With square units and a font 10 wide and 20 high, a
    // text 3 heights wide gives 6, which libwmf halves again.
    const double width = QFontMetricsF(font_of(font)).horizontalAdvance(text_of(bytes, font));
    return static_cast<float>(width / layout_font_height * unit_.width() / unit_.height() /
                              stretch);
}

QRectF metafile_painter::box(wmfD_Coord corner, wmfD_Coord opposite) const {
    return QRectF(point(corner), point(opposite)).normalized();
}

QPolygonF metafile_painter::points(const wmfD_Coord* first, int count) const {
    QPolygonF result;
    for (int number = 0; first && number < count; ++number)
        result << point(first[number]);
    return result;
}

// In pixels of the image.
QRegion metafile_painter::region(const wmfPolyRectangle_t& call) const {
    const QRectF reach(-max_reach, -max_reach, 2 * max_reach, 2 * max_reach);
    QRegion result;
    for (unsigned number = 0; number < call.count; ++number) {
        const QRectF area = to_pixels_.mapRect(box(call.TL[number], call.BR[number]));
        // The sum is finite only if both edges are. Cutting the area to reach keeps the integers
        // of toRect from overflowing.
        if (std::isfinite(area.right() + area.bottom()))
            result += (area & reach).toRect();
    }
    return result;
}

bool metafile_painter::is_drawable(const QRectF& area) const {
    // Measured in pixels of the image, so the answer depends on its size. NaN fails the comparison
    // and is turned away as well.
    const QRectF pixels = to_pixels_.mapRect(area);
    return std::ranges::all_of(
        std::array{pixels.left(), pixels.top(), pixels.right(), pixels.bottom()},
        [](double edge) { return std::abs(edge) < max_reach; });
}

// A pen of one unit is the thinnest that a file can ask for, and none may vanish as the picture
// shrinks. Only such thin pens have dashes.
QPen metafile_painter::pen(const wmfDC& state) const {
    QPen result = pen_of(*state.pen);
    const double width = state.pen->height / unit_.height();
    const double pixels = width * std::max(to_pixels_.m11(), to_pixels_.m22());
    // A pen 3 units wide at a scale of 0.2 covers 0.6 pixels and stays as pen_of made it; at a
    // scale of 2 it covers 6 and is drawn solid.
    if (result.style() != Qt::NoPen && width > 1.5 && pixels > 1 && pixels < max_reach) {
        result.setWidthF(std::min(width, max_pen_width));
        result.setStyle(Qt::SolidLine);
    }
    return result;
}

// A pattern keeps its size in pixels.
QBrush metafile_painter::brush(const wmfDC& state) const {
    QBrush result = brush_of(*state.brush);
    if (result.style() == Qt::TexturePattern)
        result.setTransform(to_pixels_.inverted());
    return result;
}

void metafile_painter::fill(const wmfDC& state, const QRegion& pixels) {
    QPainterPath path;
    path.addRegion(pixels);
    painter_.setCompositionMode(mode_of_drawing(state));
    // The painter scales every path, so the pixels go back to the file's units first; the pattern
    // of brush counts on the same transform.
    painter_.fillPath(to_pixels_.inverted().map(path), brush(state));
}

void metafile_painter::stroke(const wmfDC& state, const QPainterPath& path) {
    painter_.setCompositionMode(mode_of_drawing(state));
    if (is_drawable(path.controlPointRect()))
        painter_.strokePath(path, pen(state));
}

void metafile_painter::fill_and_stroke(const wmfDC& state, QPainterPath path) {
    if (!is_drawable(path.controlPointRect()))
        return;
    path.setFillRule(state.polyfillmode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    painter_.setCompositionMode(mode_of_drawing(state));
    // A hatch leaves gaps between its lines, which opaque mode fills with the background colour
    // beforehand.
    if (state.brush->lbStyle == BS_HATCHED && WMF_DC_OPAQUE(&state))
        painter_.fillPath(path, color_of(state.bgcolor));
    painter_.fillPath(path, brush(state));
    // The outline comes last, or the fill would cover its inner half.
    stroke(state, path);
}

} // namespace zolt::qt
