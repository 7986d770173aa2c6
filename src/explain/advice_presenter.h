#pragma once

#include "dialogs/workspace.h"
#include "engine/host.h"
#include "explain/dialog_log.h"
#include "picctl/pictures_db.h"

namespace zolt {

/// Records advice in the dialog log and shows it, in the dialog with pictures if it holds any.
class advice_presenter {
public:
    /// `why` answers the Why button.
    advice_presenter(workspace& desk, const pictures_db& pictures, dialog_log& log,
                     std::function<void()> why)
        : desk_(desk), pictures_(pictures), log_(log), why_(std::move(why)) {}

    /// Waits for the user.
    advice_reply present_advice(const advice_parts& parts, advice_mode mode);

private:
    void log_advice_object(const advice_part& part);

    /// Says whether the user pressed Stop.
    bool show_advice_multidialog(std::string_view caption, const advice_parts& parts) const;

    workspace& desk_;
    const pictures_db& pictures_;
    dialog_log& log_;
    std::function<void()> why_;
};

} // namespace zolt
