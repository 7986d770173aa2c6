/*
 * Reads a help file and shows one of its topics, with a report for a file that cannot be read and
 * another for a topic that fails.
 */
#include "shell/advice_help.h"

#include "platform/rt/file.h"
#include "platform/rt/path.h"
#include "platform/rt/text.h"
#include "platform/wl/help.h"

namespace zolt {
namespace {

wl_help_file read_help_file(const std::string& path) {
    // A file that really exists under this name wins over the program's own help.
    if (rt_equal_nocase(path, program_help_name) && !rt_file_exists(path))
        return wl_help_file::of_program();
    return {rt_path_name(path), rt_read_text(path)};
}

} // namespace

void open_advice_help(const reports& report, const std::string& path, int context) {
    std::optional<wl_help_file> file;
    if (!report.file_error_retry(path, [&] { file = read_help_file(path); }) || !file)
        return;
    try {
        wl_help_topic(*file, wl_id(context));
    } catch (const rt_error& error) {
        report.show_file_error(rt_format("%#%", path, context), error.code());
    }
}

} // namespace zolt
