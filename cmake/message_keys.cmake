# Lists the message keys of the built-in configuration table, so that the compiler can refuse a key
# that the table does not have.
file(READ ${PROJECT_SOURCE_DIR}/resources/default_config.edi table)
string(REGEX MATCHALL "\ntxt1\\(\"[a-z0-9_]+\"" keys "${table}")
list(TRANSFORM keys REPLACE "\ntxt1\\(" "")
list(SORT keys)
list(LENGTH keys count)
list(JOIN keys ",\n" keys)
file(CONFIGURE OUTPUT ${ZOLT_GENERATED}/embedded/message_keys.h @ONLY CONTENT [[
#pragma once
#include <array>
#include <string_view>
namespace zolt::embedded {
inline constexpr std::array<std::string_view, @count@> message_keys{@keys@};
}
]])
