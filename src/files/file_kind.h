#pragma once

#include <string_view>

namespace zolt {

enum class file_kind { kb_facts, kb_text, log, text };

/// Follows from the extension, whatever its letter case. Any other file is plain text.
file_kind kind_of_file(std::string_view path);

} // namespace zolt
