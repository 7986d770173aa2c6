/*
 * Runs the font dialog and keeps its result for later windows. If it gives no font, both the
 * settings and the window stay as they are.
 */
#include "dialogs/workspace.h"

#include "platform/wl/standard_dialogs.h"

namespace zolt {

std::optional<wl_font> workspace::choose_font(font_use use, const wl_font& initial) {
    auto chosen = wl_font_dialog(initial);
    if (chosen)
        fonts.set_font(use, *chosen);
    return chosen;
}

void workspace::change_window_font(font_use use, wl_window window) {
    if (const auto chosen = choose_font(use, wl_window_font(window)))
        wl_put_window_font(window, *chosen);
}

} // namespace zolt
