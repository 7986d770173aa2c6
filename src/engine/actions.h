#pragma once

#include "engine/consult_facts.h"

namespace zolt {

/// Carries out a `call` statement. An illegal call is reported and counts as done.
void call_action(engine_state& state, std::string_view name, std::span<const kb_value> values);

} // namespace zolt
