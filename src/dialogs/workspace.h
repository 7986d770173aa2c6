#pragma once

#include "dialogs/child_cascade.h"
#include "dialogs/choosers.h"
#include "dialogs/settings.h"
#include "dialogs/status_line.h"
#include "dialogs/text_dialogs.h"
#include "dialogs/text_search.h"
#include "store/knowledge.h"

namespace zolt {

/// What every subsystem with windows is given: the store, and the things that all windows share.
struct workspace : knowledge {
    explicit workspace(knowledge store) : knowledge(store) {}

    settings fonts;
    status_line status{config};
    child_cascade children;
    choosers choose{*this, status};
    text_dialogs texts;
    text_search finder{*this};

    /// Runs the font dialog from the given font, and keeps the choice as the font for that use.
    [[nodiscard]] std::optional<wl_font> choose_font(font_use use, const wl_font& initial);

    /// The Font command of a child window. Other windows that are open keep their font.
    void change_window_font(font_use use, wl_window window);
};

} // namespace zolt
