#pragma once

#include "picctl/page_parts.h"

namespace zolt {

/// The first page of the Pictures Database dialog: the list of pictures, Import, Paste and Delete.
class database_page : private page_parts {
public:
    /// Shows the first picture. `import_dir` is where Import starts, and follows the user.
    database_page(const page_parts& parts, std::string& import_dir);

    /// Says whether the control is one of this page.
    bool handle(const e_control& event);

    [[nodiscard]] std::optional<std::string> selected_name() const;

    /// Fills the list anew, selects this picture or else the first, and shows it as it is stored.
    void refresh(std::string_view name);

    /// True when the name is free, or the user gives up the picture that has it.
    [[nodiscard]] bool may_store_under(std::string_view name) const;

private:
    void import_picture();
    void paste_picture();
    void delete_picture();
    void store_new(std::string_view name, const std::optional<wl_picture>& picture);

    std::string& import_dir_;
    std::vector<std::string> names_;
};

} // namespace zolt
