#pragma once

// The options and the rules of a parameter: lists that end with a period.

#include "language/token_stream.h"
#include "store/definitions.h"

namespace zolt {

/// From after the keyword "options" to after the period.
option_list parse_category_options(token_stream& tokens);
option_list parse_boolean_options(token_stream& tokens);

/// From the keyword "rules" to after the period. Without the keyword there are no rules.
rule_list parse_boolean_rules(token_stream& tokens);
rule_list parse_number_rules(token_stream& tokens);
std::vector<phrase_rule> parse_text_rules(token_stream& tokens);
std::vector<option_rule> parse_category_rules(token_stream& tokens);

} // namespace zolt
