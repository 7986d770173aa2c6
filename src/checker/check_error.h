#pragma once

#include "store/definitions.h"

namespace zolt {

/// The first error of a check. Inside the checker it is thrown, since it ends the walk; `check_kb`
/// hands it out as a value.
struct check_error {
    object_kind kind = object_kind::section;
    kb_name name;         ///< As it is declared.
    src_pos position = 0; ///< In the object's own text.
    std::string message;

    bool operator==(const check_error&) const = default;
};

/// The parameter or section whose text is being checked.
struct error_place {
    object_kind kind;
    std::string_view name;

    /// Throws `check_error`.
    [[noreturn]] void fail(src_pos position, std::string_view message) const {
        throw check_error{kind, kb_name(name), position, std::string(message)};
    }
};

} // namespace zolt
