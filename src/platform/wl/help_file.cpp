/*
 * Splits a help text into numbered topics and checks link targets against them. The constructor
 * goes through the lines once, with a pointer to the topic that collects them; later lookups only
 * read the finished map.
 */
#include "platform/wl/help_file.h"

#include "embedded/program_help.h"

#include <charconv>
#include <sstream>

namespace zolt {
namespace {

std::optional<int> number_between(std::string_view before, std::string_view text,
                                  std::string_view after) {
    if (!text.starts_with(before))
        return std::nullopt;
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data() + before.size(), end, number);
    // Whatever follows the digits must equal the closing part exactly, so "#12x" does not lead to
    // 12.
    if (error != std::errc() || std::string_view(rest, end) != after)
        return std::nullopt;
    return number;
}

std::optional<int> topic_begun_by(std::string_view line) {
    return number_between("<a id=\"", line.substr(0, line.find_last_not_of(" \t") + 1), "\"></a>");
}

} // namespace

wl_help_file::wl_help_file(std::string name, std::string_view text) : name_(std::move(name)) {
    // Indexing creates the contents even when nothing precedes the first topic. Map nodes stay
    // put, so the pointer survives later insertions.
    std::string* topic = &topics_[wl_id(help_context::contents).number()];
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // A number that already has text sets the pointer to null, which drops the lines up to the
        // next topic mark.
        if (const auto number = topic_begun_by(line))
            topic = topics_[*number].empty() ? &topics_[*number] : nullptr;
        else if (topic)
            topic->append(line) += '\n';
    }
}

wl_help_file wl_help_file::of_program() {
    return {std::string(program_help_name), embedded::program_help};
}

std::optional<int> wl_help_file::linked_topic(std::string_view target) const {
    const auto number = number_between("#", target, "");
    return number && topics_.contains(*number) ? number : std::nullopt;
}

} // namespace zolt
