#pragma once

#include "store/kb_facts.h"

namespace zolt {

/// The name of a stored parameter or section, in the letter case of its declaration.
[[nodiscard]] inline std::optional<kb_name> declared_name(const kb_facts& kb, object_kind kind,
                                                          std::string_view name) {
    const auto name_of = [](const auto* object) {
        return object ? std::optional(object->name) : std::nullopt;
    };
    if (kind == object_kind::title)
        return std::nullopt;
    return kind == object_kind::parameter ? name_of(kb.parameters.find(name))
                                          : name_of(kb.sections.find(name));
}

} // namespace zolt
