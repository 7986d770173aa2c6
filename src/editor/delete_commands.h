#pragma once

#include "editor/editor_windows.h"

namespace zolt {

/// Removes a definition from the knowledge base, once the user has confirmed it. What refers to it
/// stays, and so does its value.
class delete_commands {
public:
    /// `object_deleted` brings the listings and the trees up to date.
    delete_commands(workspace& desk, editor_windows& editors,
                    std::function<void(object_kind)> object_deleted)
        : desk_(desk), editors_(editors), object_deleted_(std::move(object_deleted)) {}

    /// For a parameter or a section, which may be named in any letter case.
    void choose_and_delete(object_kind kind);
    void delete_object(object_kind kind, std::string_view name);

    void delete_title();

private:
    void remove(object_kind kind, const kb_name& name, std::string_view description);

    workspace& desk_;
    editor_windows& editors_;
    std::function<void(object_kind)> object_deleted_;
};

} // namespace zolt
