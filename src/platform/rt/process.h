#pragma once

// Starting other programs. No shell takes part, so no character of a command means more than it
// says.

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zolt {

/// The words of a command. White space parts them, except between double quotes.
std::vector<std::string> rt_command_words(std::string_view command);

/// Starts the program of the first word, looked for on the PATH unless it has a directory, with the
/// other words as its arguments. It runs on by itself. Gives the reason when it cannot be started.
[[nodiscard]] std::error_code rt_start_program(std::vector<std::string> words);

/// The programs that `rt_open_terminal` tries, in order, as a text for the user.
std::string rt_terminal_names();

/// Starts the desktop's terminal: the first of those that can be started. Gives the reason why the
/// last one could not, when none could.
[[nodiscard]] std::error_code rt_open_terminal();

} // namespace zolt
