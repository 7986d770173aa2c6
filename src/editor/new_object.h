#pragma once

#include "store/knowledge.h"

namespace zolt {

/// An object that the user is about to write.
struct new_object {
    kb_name name;
    std::string text; ///< The template of its declaration.
};

/// Both fail on Cancel, and after a box when the name is blank or taken.
[[nodiscard]] std::optional<new_object> new_parameter_dialog(knowledge store,
                                                             std::string_view preset);
[[nodiscard]] std::optional<new_object> new_section_dialog(knowledge store);

} // namespace zolt
