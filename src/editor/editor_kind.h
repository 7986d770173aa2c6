#pragma once

#include "store/definitions.h"

namespace zolt {

/// What an editor holds; `none` for a window that is no editor.
enum class editor_kind { none, title, parameter, section, textfile };

constexpr editor_kind editor_for(object_kind kind) {
    if (kind == object_kind::title)
        return editor_kind::title;
    return kind == object_kind::parameter ? editor_kind::parameter : editor_kind::section;
}

/// Fails for a text file.
[[nodiscard]] constexpr std::optional<object_kind> object_in(editor_kind editor) {
    for (const auto kind : {object_kind::title, object_kind::parameter, object_kind::section}) {
        if (editor_for(kind) == editor)
            return kind;
    }
    return std::nullopt;
}

} // namespace zolt
