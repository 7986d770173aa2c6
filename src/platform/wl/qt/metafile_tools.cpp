#include "platform/wl/qt/metafile_tools.h"

#include "platform/rt/encoding.h"

#include <QStringDecoder>

#include <array>
#include <map>

#include <libwmf/macro.h>

namespace zolt::qt {
namespace {

constexpr int oem_character_set = 255;

/// The entry with that number, or the first when there is none.
template <class Table>
auto entry(const Table& table, std::size_t number) {
    return table[number < table.size() ? number : 0];
}

// By the truth table of the operation, whose bits from the lowest on give the result for source and
// destination 00, 01, 10 and 11.
constexpr std::array raster_modes{
    QPainter::RasterOp_ClearDestination,        QPainter::RasterOp_NotSourceAndNotDestination,
    QPainter::RasterOp_NotSourceAndDestination, QPainter::RasterOp_NotSource,
    QPainter::RasterOp_SourceAndNotDestination, QPainter::RasterOp_NotDestination,
    QPainter::RasterOp_SourceXorDestination,    QPainter::RasterOp_NotSourceOrNotDestination,
    QPainter::RasterOp_SourceAndDestination,    QPainter::RasterOp_NotSourceXorDestination,
    QPainter::CompositionMode_Destination,      QPainter::RasterOp_NotSourceOrDestination,
    QPainter::CompositionMode_SourceOver,       QPainter::RasterOp_SourceOrNotDestination,
    QPainter::RasterOp_SourceOrDestination,     QPainter::RasterOp_SetDestination};

const char* code_page(int character_set) {
    static const std::map<int, const char*> pages{
        {128, "Shift_JIS"},    {129, "EUC-KR"},       {134, "GBK"},          {136, "Big5"},
        {161, "windows-1253"}, {162, "windows-1254"}, {163, "windows-1258"}, {177, "windows-1255"},
        {178, "windows-1256"}, {186, "windows-1257"}, {204, "windows-1251"}, {222, "windows-874"},
        {238, "windows-1250"}};
    const auto page = pages.find(character_set);
    return page == pages.end() ? "windows-1252" : page->second;
}

} // namespace

QPen pen_of(const wmfPen& pen) {
    constexpr std::array styles{Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    constexpr std::array caps{Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};
    constexpr std::array joins{Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin};
    return {color_of(pen.lopnColor), 0, entry(styles, WMF_PEN_STYLE(&pen)),
            entry(caps, WMF_PEN_ENDCAP(&pen) / PS_ENDCAP_SQUARE),
            entry(joins, WMF_PEN_JOIN(&pen) / PS_JOIN_BEVEL)};
}

QBrush brush_of(const wmfBrush& brush) {
    constexpr std::array hatches{Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (brush.lbStyle == BS_NULL)
        return Qt::NoBrush;
    if (brush.lbStyle == BS_HATCHED)
        return {color_of(brush.lbColor), entry(hatches, brush.lbHatch)};
    if (brush.lbStyle == BS_DIBPATTERN && brush.bmp.data)
        return *static_cast<const QImage*>(brush.bmp.data);
    return color_of(brush.lbColor);
}

QFont font_of(const wmfFont& font) {
    // By the family in the upper half of the byte, for a face that is not installed.
    constexpr std::array families{QFont::SansSerif, QFont::Serif, QFont::SansSerif,
                                  QFont::Monospace};
    QFont result(QString::fromLatin1(font.lfFaceName));
    result.setStyleHint(entry(families, font.lfPitchAndFamily >> 4));
    result.setPixelSize(layout_font_height);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setBold(font.lfWeight >= QFont::DemiBold);
    result.setItalic(font.lfItalic);
    result.setUnderline(font.lfUnderline);
    result.setStrikeOut(font.lfStrikeOut);
    return result;
}

QString text_of(const char* bytes, const wmfFont& font) {
    if (font.lfCharSet == oem_character_set) {
        std::u32string text;
        for (const char byte : std::string_view(bytes))
            text += rt_from_cp437(static_cast<std::uint8_t>(byte));
        return QString::fromStdU32String(text);
    }
    QStringDecoder decoder(code_page(font.lfCharSet));
    return decoder.isValid() ? decoder(QByteArrayView(bytes)) : QString::fromLatin1(bytes);
}

QPainter::CompositionMode mode_of_drawing(const wmfDC& state) {
    const bool known = state.ROPmode >= R2_BLACK && state.ROPmode <= R2_WHITE;
    return raster_modes.at((known ? state.ROPmode : R2_COPYPEN) - R2_BLACK);
}

// The operation's third byte is its truth table for brush, source and destination. Where it needs
// no source the brush stands in for it; where it needs both, the brush is taken to be white.
QPainter::CompositionMode mode_of_block(U32 operation) {
    const unsigned table = operation >> 16 & 0xFF;
    const bool needs_source = (table >> 2 & 0x33) != (table & 0x33);
    return raster_modes.at(needs_source ? table >> 4 : (table & 0x3) | (table >> 2 & 0xC));
}

} // namespace zolt::qt
