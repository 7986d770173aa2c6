#pragma once

#include "language/tokenizer.h"

namespace zolt {

/// The built-in that an identifier stands for: by a name of the configuration table, in any letter
/// case, or else by its own exact name. Throws `parse_error` when there is none.
kb_name resolve_function_name(const config_facts& config, const pos_token& name);
kb_name resolve_procedure_name(const config_facts& config, const pos_token& name);

} // namespace zolt
