#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolt {

/// A blank is the space alone: tabs and line ends stay.
std::string trim_blanks(std::string_view text);

std::string strip_cr(std::string text);

/// The text with `replacement` in the place of each `wanted`.
std::string replace_char(std::string_view text, char wanted, std::string_view replacement);

/// The text with each line break, a line feed alone or after a carriage return, written as
/// `line_break`. A carriage return alone stays as it is.
std::string with_line_breaks(std::string_view text, std::string_view line_break);

/// The pieces between semicolons. A semicolon at the very end gives no empty last piece.
std::vector<std::string> split_at_semicolon(std::string_view text);

/// Ascending by character code, so capitals come before small letters; each string once.
std::vector<std::string> sort_unique_strings(std::vector<std::string> strings);

/// A file as captions and status texts name it: without its directory, in capitals.
std::string file_name_part(std::string_view path);

} // namespace zolt
