#pragma once

#include "checker/check_error.h"
#include "store/config_facts.h"
#include "store/kb_facts.h"

#include <cstdint>
#include <unordered_set>

namespace zolt {

/// Checks expressions and texts and, the first time that one names a parameter, its definition.
/// Every error is thrown as `check_error`.
class expression_check {
public:
    /// `depth` is shared with the caller, whose recursion uses the same stack.
    expression_check(const kb_facts& kb, const config_facts& config, int& depth);

    /// An operator's result is not held against `expected`; only its operands are tested.
    void check_expr(const error_place& place, const expr& whole, par_type expected);

    /// Only the parameters and function calls of a text are looked at.
    void check_texts(const error_place& place, const expr_list& items);

    /// Gives the declared type of the parameter.
    par_type check_param_ref(const error_place& place, std::string_view name, src_pos position,
                             par_type expected);
    void check_category_ref(const error_place& place, std::string_view name, src_pos position);

    void check_call(const error_place& place, const act::call& call);

    /// Those whose definitions have not been checked.
    std::unordered_set<const vars*> unused_parameters() const;

private:
    enum class progress : std::uint8_t { unseen, on_path, checked };

    struct pending_expr {
        const expr* node;
        par_type expected;

        /// The left side of a comparison: the right side, which waits under it, must have its type.
        bool sets_next_type = false;
    };

    // Expressions, in expression_check.cpp. The check of a node gives its type and leaves its
    // operands in `pending_`.
    void check_pending(const error_place& place, std::size_t first);
    par_type check_node(const error_place& place, const expr& whole, par_type expected);
    par_type check_func_call(const error_place& place, const ex::c_func& call, par_type expected);
    par_type push_operands(const expr& whole);
    void push_args(const expr_list& arguments, std::span<const par_type> types);
    void check_arity(const error_place& place, src_pos position, std::size_t count,
                     std::size_t arity) const;
    par_type match_type(const error_place& place, src_pos position, par_type actual,
                        par_type expected) const;

    // Definitions, in parameter_check.cpp. They fail when a hand-made file gives a parameter a rule
    // of another type's kind.
    struct declared {
        const vars& parameter;
        std::size_t number; ///< In its table.
    };
    declared declaration(const error_place& place, std::string_view name, src_pos position) const;
    bool check_param_definition(const vars& parameter, std::string_view written, progress& state);
    bool check_par_def(const error_place& place, const par_def& definition);
    bool check_rules(const error_place& place, par_type type, std::span<const rule_item> rules);
    void check_phrase_rules(const error_place& place, const def::phrase& definition);
    void check_option_rules(const error_place& place, const def::category& definition);

    const kb_facts& kb_;
    const config_facts& config_;
    int& depth_;

    /// By the parameter's number. Beside the lookup of the name that comes first, it costs no
    /// further trip to memory.
    std::vector<progress> reached_;

    /// The parameters whose definitions are being checked, as the references spell them.
    std::vector<std::string_view> path_;

    /// What waits to be checked, the next one last. Without it a chain of references would need
    /// stack for all the operators around each link.
    std::vector<pending_expr> pending_;
};

} // namespace zolt
