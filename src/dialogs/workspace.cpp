#include "dialogs/workspace.h"

#include "platform/wl/standard_dialogs.h"

namespace zolt {

std::optional<wl_font> workspace::choose_font(font_use use, const wl_font& initial) {
    auto chosen = wl_font_dialog(initial);
    if (chosen)
        fonts.set_font(use, *chosen);
    return chosen;
}

} // namespace zolt
