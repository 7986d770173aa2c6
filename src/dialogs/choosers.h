#pragma once

#include "dialogs/status_line.h"
#include "store/knowledge.h"

#include <map>

namespace zolt {

/// Lets the user pick an item; fails on Cancel, and at once when there is none. When `preselect` is
/// among the items, whatever its letter case, they are shown sorted, otherwise in the order given.
[[nodiscard]] std::optional<std::string> choose_from_list(std::string_view caption,
                                                          std::string_view preselect,
                                                          std::vector<std::string> items);

/// What an object is chosen for. Each purpose but `other` starts from its own last choice.
enum class choice_for { editing, tree, other };

/// Let the user pick a parameter or a section, whose name they give in lower case. When nothing is
/// chosen they say so in the status line.
class choosers {
public:
    choosers(knowledge store, status_line& status) : store_(store), status_(status) {}

    [[nodiscard]] std::optional<kb_name> choose_object(object_kind kind, choice_for purpose);

    /// Among the parameters that have a value; for What if, one that no rule gave.
    [[nodiscard]] std::optional<kb_name> choose_valued_parameter();
    [[nodiscard]] std::optional<kb_name> choose_whatif_parameter();

private:
    std::optional<kb_name> choose(msg_key caption, std::string_view preselect,
                                  std::vector<kb_name> names);

    knowledge store_;
    status_line& status_;
    std::map<std::pair<object_kind, choice_for>, kb_name> last_choices_;
};

} // namespace zolt
