#pragma once

#include "store/reports.h"

namespace zolt {

inline constexpr std::string_view definition_file_name = "daruzar.edi";

/// Fills the configuration table from a definition file and gives the text for the message window.
/// A missing file, or one that holds no fact, is written from the built-in table. A damaged one is
/// reported and left as it is, and the table stays as it was.
std::string load_definition_file(config_facts& config, const reports& report,
                                 const std::string& file);

} // namespace zolt
