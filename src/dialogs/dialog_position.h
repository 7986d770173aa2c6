#pragma once

#include "platform/wl/dialog.h"

namespace zolt {

/// Where one kind of dialog was last seen, so that the next of its kind opens there.
class dialog_position {
public:
    /// Before the dialog is shown. The first of a kind is left to open in the middle of the screen.
    void place_dialog(const tp_valuedlg& dialog) const {
        if (position_)
            wl_move_window(dialog.window(), *position_);
    }

    /// When the dialog has ended or is about to.
    void remember_dialog_position(const tp_valuedlg& dialog) {
        position_ = wl_window_position(dialog.window());
    }

private:
    std::optional<pnt> position_;
};

} // namespace zolt
