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
    if (!found)
        write_default_config(report, file);
    else if (report.load_facts_file(*found, [&](std::string_view text) { config.load(text); }))
        return "\n";
    return "Error in definition file " + file + " or file doesn't exist\nDefaults loaded\n";
}

} // namespace zolt
