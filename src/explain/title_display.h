#pragma once

#include "dialogs/workspace.h"
#include "explain/dialog_log.h"

namespace zolt {

/// Whether the dialog log is to record the title.
enum class title_mode { log, nolog };

/// Shows the title of the knowledge base: as text or, when it begins with a name between two
/// stars, as the picture of that name.
class title_display {
public:
    title_display(workspace& desk, pictures_db& pictures, dialog_log& log)
        : desk_(desk), pictures_(pictures), log_(log) {}

    /// Waits for the user. Does nothing when there is no title.
    void show_title(title_mode mode = title_mode::nolog) const;

private:
    void show_title_text(std::string_view title) const;

    workspace& desk_;
    pictures_db& pictures_;
    dialog_log& log_;
};

} // namespace zolt
