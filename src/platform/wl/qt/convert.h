#pragma once

#include "platform/wl/types.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

namespace zolt::qt {

inline QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A text for the screen, where a carriage return would show as a box or a second line break.
inline QString shown(std::string_view text) {
    return to_qt(text).remove(u'\r');
}

inline QPoint to_qt(pnt point) {
    return {point.x, point.y};
}

inline QRect to_qt(const rct& rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}

inline QColor to_qt(wl_color color) {
    return {color.red, color.green, color.blue};
}

inline pnt from_qt(QPoint point) {
    return {point.x(), point.y()};
}

inline wl_size from_qt(QSize size) {
    return {size.width(), size.height()};
}

inline rct from_qt(const QRect& rect) {
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

} // namespace zolt::qt
