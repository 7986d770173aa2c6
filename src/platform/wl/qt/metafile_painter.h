#pragma once

#include "platform/wl/qt/metafile.h"
#include "platform/wl/qt/metafile_tools.h"

namespace zolt::qt {

/// Carries out on an image what libwmf reads from a metafile. Flood fills are left out, and the
/// rectangle that a text may bring along is neither filled nor clipped to.
class metafile_painter {
public:
    enum class arc_kind { arc, chord, pie };

    metafile_painter(QImage& image, const metafile_layout& layout);

    void pixel(const wmfDrawPixel_t& call);
    void line(const wmfDrawLine_t& call);
    void polyline(const wmfPolyLine_t& call);
    void polygon(const wmfPolyLine_t& call);
    void polygons(const wmfPolyPoly_t& call);
    void rectangle(const wmfDrawRectangle_t& call);
    void ellipse(const wmfDrawArc_t& call);

    /// Counter-clockwise between two directions from the centre, given along the file's own axes.
    void arc(const wmfDrawArc_t& call, arc_kind kind, QPointF from, QPointF to);

    void text(const wmfDrawText_t& call);
    void block(const wmfROP_Draw_t& call);
    void bitmap(const wmfBMP_Draw_t& call);
    void fill_region(const wmfPolyRectangle_t& call);
    void frame_region(const wmfPolyRectangle_t& call);
    void clip(const wmfPolyRectangle_t& call);

    /// The width by which libwmf aligns a text, in heights of the font.
    float text_width(const wmfFont& font, const char* bytes) const;

private:
    QPointF point(wmfD_Coord place) const { return in_units(place, unit_); }
    QRectF box(wmfD_Coord corner, wmfD_Coord opposite) const;
    QPolygonF points(const wmfD_Coord* first, int count) const;
    QRegion region(const wmfPolyRectangle_t& call) const;

    bool is_drawable(const QRectF& area) const;
    QPen pen(const wmfDC& state) const;
    QBrush brush(const wmfDC& state) const;
    void fill(const wmfDC& state, const QRegion& pixels);
    void stroke(const wmfDC& state, const QPainterPath& path);
    void fill_and_stroke(const wmfDC& state, QPainterPath path);

    QSizeF unit_;

    /// From the file's units to the image.
    QTransform to_pixels_;

    QPainter painter_;
};

} // namespace zolt::qt
