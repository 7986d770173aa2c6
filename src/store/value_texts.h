#pragma once

// Values and parameters as the user reads them.

#include "store/config_facts.h"
#include "store/kb_facts.h"

namespace zolt {

std::string value_text(const config_facts& config, const kb_value& value);

/// The texts of the values, separated by commas.
std::string args_text(const config_facts& config, std::span<const kb_value> values);

/// The text of a parameter's current value: its option's text for a category, " ? " for none.
std::string param_value_text(const kb_facts& kb, const config_facts& config, std::string_view name);

/// The parameter's descriptor, or the name as given when it has none.
std::string param_descriptor(const kb_facts& kb, std::string_view name);

/// The parameter's own question when that is not empty, otherwise one made from its descriptor.
std::string question_text(const kb_facts& kb, const config_facts& config, std::string custom,
                          std::string_view name);

/// A text with the current values of the parameters that it names, and " ..name.. " for one without
/// a value. Fails when the text holds anything but strings, line breaks and parameters.
[[nodiscard]] std::optional<std::string>
expr_list_text(const kb_facts& kb, const config_facts& config, std::span<const expr> items);

/// The name in the first " ..name.. " of a text. At an end of the text the blank may be missing.
[[nodiscard]] std::optional<std::string> marked_param_name(std::string_view text);

} // namespace zolt
