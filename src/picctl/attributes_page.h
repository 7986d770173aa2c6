#pragma once

#include "picctl/database_page.h"

namespace zolt {

/// The second page of the Pictures Database dialog: the name, scale and origin of the selected
/// picture. Changes show at once, and are stored when the page is left or saved.
class attributes_page : private page_parts {
public:
    attributes_page(const page_parts& parts, database_page& list);

    void enter();
    void leave();

    /// Says whether the control is one of this page.
    bool handle(const e_control& event);

    /// Gives the name under which the picture was stored.
    std::optional<std::string> save();

private:
    void origin_changed();
    void show_origin(pnt origin) const;

    database_page& list_;

    /// The picture that was selected when the page was entered.
    std::optional<std::string> old_picname_;
};

} // namespace zolt
