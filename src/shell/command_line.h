#pragma once

#include <string>
#include <string_view>

namespace zolt {

struct command_line {
    std::string directory; ///< Where the pictures are; empty for the file's own directory.
    std::string file;
};

/// The text is a file name, or "-p" with a directory right behind it, a blank and a file name.
command_line split_command_line(std::string_view text);

} // namespace zolt
