#pragma once

// The tests of types that are also needed outside a check, above all while a consultation runs.

#include "store/knowledge.h"

namespace zolt {

/// `unsolveable` fits no type, and no value fits `dummy`. Any string fits a category.
[[nodiscard]] bool value_fits_type(par_type type, const kb_value& value);

/// Whether the value may be given to the parameter. If not, or when there is no such parameter, the
/// type error is reported.
[[nodiscard]] bool check_value_type(knowledge store, std::string_view name, const kb_value& value);

/// Whether the values may be compared: two strings, two numbers or two truth values.
[[nodiscard]] bool compatible_values(const kb_value& a, const kb_value& b);

/// Shows the error box that asks the user to check the knowledge base.
void report_type_error(knowledge store);

/// The option names of a category parameter, in order. Fails for any other name.
[[nodiscard]] std::optional<std::vector<kb_name>> category_options(const kb_facts& kb,
                                                                   std::string_view name);

} // namespace zolt
