/*
 * Finds an optional directory and a file name in the text of the command line.
 */
#include "shell/command_line.h"

#include "store/strings.h"

namespace zolt {

command_line split_command_line(std::string_view text) {
    const std::size_t dash = text.find('-');
    // A dash inside a word belongs to the file name, as in "my-file.kb".
    const bool starts_word = dash == 0 || (dash != std::string_view::npos && text[dash - 1] == ' ');
    const std::string_view option = starts_word ? text.substr(dash) : "";
    if (!option.starts_with("-p") && !option.starts_with("-P"))
        return {"", trim_blanks(text)};

    const std::string_view rest = option.substr(2);
    // With no blank the directory takes all: "-ppics" gives "pics" and no file.
    const std::size_t blank = std::min(rest.find(' '), rest.size());
    return {std::string(rest.substr(0, blank)), trim_blanks(rest.substr(blank))};
}

} // namespace zolt
