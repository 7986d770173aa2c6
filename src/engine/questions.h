#pragma once

// Asking a question, and reading its answer.

#include "engine/numbers.h"
#include "engine/turn.h"

namespace zolt {

/// Logs the parameter's question, has the host open it and makes a stop pending. When the text of
/// the question needs another parameter, it is that one's question that opens.
void ask_question(turn& run, const vars& parameter);

/// The value that an answer to the pending question stands for. An answer of the right kind is
/// logged, even when it is then refused.
[[nodiscard]] maybe_value boolean_answer(const engine_state& state, truth answer);
[[nodiscard]] maybe_value option_answer(const engine_state& state, std::size_t index);
[[nodiscard]] maybe_value typed_answer(const engine_state& state, std::string_view text);

} // namespace zolt
