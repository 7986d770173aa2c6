#include "store/definition_file.h"

#include "platform/rt/file.h"
#include "platform/rt/path.h"

namespace zolt {
namespace {

void write_default_config(const reports& report, const std::string& file) {
    try {
        rt_write_text(file, config_facts::default_text());
    } catch (const rt_error&) {
        report.display().stop_box("Can't create definition file " + file);
    }
}

} // namespace

std::string load_definition_file(config_facts& config, const reports& report,
                                 const std::string& file) {
    const auto found = rt_find_file(file);
    // A file without a single fact would leave the program without a text, so it is taken for
    // one that is missing.
    bool empty = false;
    const auto load = [&](std::string_view text) {
        empty = text.find_first_not_of(" \t\n") == std::string_view::npos;
        if (!empty)
            config.load(text);
    };
    if (found && report.load_facts_file(*found, load) && !empty)
        return "\n";
    if (!found || empty)
        write_default_config(report, found.value_or(file));
    return "Error in definition file " + file + " or file doesn't exist\nDefaults loaded\n";
}

} // namespace zolt
