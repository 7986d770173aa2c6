#pragma once

#include "dialogs/dialog_position.h"

namespace zolt {

/// The modal dialogs that show an explanation or an advice. An empty text opens neither.
class text_dialogs {
public:
    void show_info_text(std::string_view caption, std::string_view text);

    /// Calls `why` for the Why button, and says whether the user pressed Stop.
    [[nodiscard]] bool show_advice_text(std::string_view caption, std::string_view text,
                                        const std::function<void()>& why);

private:
    dialog_position info_;
    dialog_position advice_;
};

/// Runs either of the advice dialogs, and says whether the user pressed Stop.
[[nodiscard]] bool run_advice_dialog(const tp_valuedlg& dialog, wl_id why_button,
                                     const std::function<void()>& why);

} // namespace zolt
