#pragma once

#include "platform/wl/font.h"

#include <QFont>

namespace zolt::qt {

/// A description that makes no sense gives the fixed-pitch font.
QFont to_qt(const wl_font& font);
wl_font from_qt(const QFont& font);

} // namespace zolt::qt
