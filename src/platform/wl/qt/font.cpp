/*
 * Turns a font description, in Qt's own comma-separated form, into a QFont and back, with a
 * ten-point fixed-pitch font in place of unusable text.
 */
#include "platform/wl/qt/font.h"

#include "platform/wl/qt/convert.h"

namespace zolt {
namespace {

constexpr int usual_points = 10;

// The largest size that the font dialog accepts.
constexpr int max_points = 512;

QFont fixed_pitch(int points) {
    QFont font(QStringLiteral("Courier New"), points);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

} // namespace

QFont qt::to_qt(const wl_font& font) {
    const QString description = to_qt(font.description);
    QFont result;
    // Qt would take text without a comma as a family name, and a font sized in pixels reports -1
    // points; both fall back.
    const bool sound = description.contains(u',') && result.fromString(description) &&
                       result.pointSize() > 0 && result.pointSize() <= max_points;
    return sound ? result : fixed_pitch(usual_points);
}

wl_font qt::from_qt(const QFont& font) {
    return {font.toString().toStdString()};
}

wl_font wl_make_font(int points) {
    return qt::from_qt(fixed_pitch(points));
}

} // namespace zolt
