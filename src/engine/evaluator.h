#pragma once

// Expressions and texts. Whatever needs a parameter may open its question, and then fails.

#include "engine/numbers.h"
#include "engine/turn.h"

namespace zolt {

/// Unless a stop is pending or a question dialog is open, each operator or call that fails reports
/// the type error.
[[nodiscard]] maybe_value eval_expr(turn& run, const expr& expression);

[[nodiscard]] std::optional<std::vector<kb_value>> eval_expr_list(turn& run,
                                                                  const expr_list& expressions);

/// The display form is for the user: it gives a category by its option's text. The value form makes
/// the value of a text parameter: it gives the option's name, and a line break as the two
/// characters that the string functions count.
enum class text_form { display, value };

[[nodiscard]] std::optional<std::string> render_text(turn& run, const expr_list& text,
                                                     text_form form);

/// The display form, with its pictures kept apart. It opens no goal of its own: it is the text of
/// an advice statement, and a question asked for the text is asked for that statement.
[[nodiscard]] std::optional<advice_parts> render_text_parts(turn& run, const expr_list& text);

} // namespace zolt
