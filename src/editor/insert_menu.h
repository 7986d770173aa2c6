#pragma once

#include "dialogs/command.h"
#include "dialogs/workspace.h"

namespace zolt {

constexpr bool is_insert_command(command id) {
    return id >= command::insert_parameter && id <= command::insert_file;
}

/// Lets the user choose the text that an Insert command puts at the caret. Fails on Cancel, and
/// when there is nothing to choose from.
[[nodiscard]] std::optional<std::string>
choose_insertion(workspace& desk, command id,
                 const std::function<std::vector<std::string>()>& picture_names);

} // namespace zolt
