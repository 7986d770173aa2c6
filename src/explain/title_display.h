#pragma once

#include "dialogs/workspace.h"
#include "picctl/pictures_db.h"

namespace zolt {

/// Shows the title of the knowledge base: as text or, when it begins with a name between two
/// stars, as the picture of that name.
class title_display {
public:
    title_display(workspace& desk, pictures_db& pictures) : desk_(desk), pictures_(pictures) {}

    /// Waits for the user. Does nothing when there is no title.
    void show_title() const;

private:
    void show_title_text(std::string_view title) const;

    workspace& desk_;
    pictures_db& pictures_;
};

} // namespace zolt
