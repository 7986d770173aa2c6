#pragma once

#include "dialogs/child_cascade.h"
#include "dialogs/choosers.h"
#include "dialogs/settings.h"
#include "dialogs/status_line.h"
#include "dialogs/text_dialogs.h"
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

    /// Runs the font dialog from the given font, and keeps the choice as the font for that use.
    [[nodiscard]] std::optional<wl_font> choose_font(font_use use, const wl_font& initial);
};

} // namespace zolt
