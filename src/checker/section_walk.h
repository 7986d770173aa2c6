#pragma once

#include "checker/expression_check.h"

#include <unordered_map>

namespace zolt {

/// One walk, depth first, through the sections that statements lead to. It ends at the first error,
/// by throwing `check_error`, and is of no further use then.
class section_walk {
public:
    section_walk(const kb_facts& kb, const config_facts& config)
        : kb_(kb), config_(config), expressions_(kb, config, depth_) {}
    section_walk(const section_walk&) = delete;
    section_walk& operator=(const section_walk&) = delete;

    void walk_section(const section& heading);

    bool used(const section& heading) const { return reached_.contains(&heading); }
    std::unordered_set<const vars*> unused_parameters() const {
        return expressions_.unused_parameters();
    }

    /// The options that a `do_section_of` found no section for, once for each such statement.
    const std::vector<kb_name>& undefined_sections() const { return undefined_; }

private:
    enum class progress { on_path, walked };

    void check_action(const error_place& place, const action& statement);
    void walk_option_sections(const error_place& place, const act::refer_par& reference);

    /// Says whether there is such a section.
    [[nodiscard]] bool follow(const error_place& place, std::string_view name, src_pos position);

    const kb_facts& kb_;
    const config_facts& config_;
    int depth_ = 0;
    expression_check expressions_;
    std::unordered_map<const section*, progress> reached_;
    std::vector<kb_name> undefined_;
};

} // namespace zolt
