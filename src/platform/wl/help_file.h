#pragma once

#include "platform/wl/types.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

/// The topics of the program's own help that something leads to from outside. Every help file has
/// `contents`.
enum class help_context { contents = 0, knowledge_representation = 4, users_guide = 50 };

inline constexpr std::string_view program_help_name = "zolt16.hlp";

/// A Markdown text in numbered topics. A line `<a id="12"></a>` begins topic 12, and `[words](#12)`
/// is a link to it. What stands before the first such line is the contents.
class wl_help_file {
public:
    wl_help_file(std::string name, std::string_view text);

    /// The help that is built into the program.
    static wl_help_file of_program();

    const std::string& name() const { return name_; }

    /// The Markdown of each topic. Of two with the same number, the first counts.
    const std::map<int, std::string>& topics() const { return topics_; }

    /// Fails unless the target of a link is one of this file's own topics.
    [[nodiscard]] std::optional<int> linked_topic(std::string_view target) const;

private:
    std::string name_;
    std::map<int, std::string> topics_;
};

} // namespace zolt
