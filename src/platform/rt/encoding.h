#pragma once

// Text files are UTF-8 or, when they are not valid as such, code page 437.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

bool rt_is_ascii(std::string_view bytes);
bool rt_is_utf8(std::string_view bytes);

char32_t rt_from_cp437(std::uint8_t code);

/// Fails when the text holds a character that the code page lacks.
[[nodiscard]] std::optional<std::string> rt_to_cp437(std::string_view text);

/// The text that the bytes of a file stand for: UTF-8, without carriage returns and without a byte
/// order mark.
std::string rt_decode_text(std::string bytes);

} // namespace zolt
