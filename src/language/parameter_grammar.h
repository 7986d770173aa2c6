#pragma once

#include "language/token_stream.h"
#include "store/kb_facts.h"

namespace zolt {

/// "parameter" name [":"] [descriptor] "type" type [explanation] type-part [question] [picture], up
/// to the end of the text. The source text is left empty.
///
/// A parameter named in the picture field stands for the value that it has in `kb` at this moment.
[[nodiscard]] std::optional<vars> parse_parameter(token_stream& tokens, const kb_facts& kb);

} // namespace zolt
