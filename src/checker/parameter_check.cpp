// The half of `expression_check` that follows a reference into the parameter's definition.

#include "checker/check_depth.h"
#include "checker/expression_check.h"

namespace zolt {

// A parameter that was entered but found to have an unfit rule is back at unseen and so is
// included. Numbers that have no parameter are skipped.
std::unordered_set<const vars*> expression_check::unused_parameters() const {
    std::unordered_set<const vars*> unused;
    for (std::size_t number = 0; number < reached_.size(); ++number) {
        const vars* parameter =
            reached_[number] == progress::checked ? nullptr : kb_.parameters.numbered(number);
        if (parameter)
            unused.insert(parameter);
    }
    return unused;
}

expression_check::declared expression_check::declaration(const error_place& place,
                                                         std::string_view name,
                                                         src_pos position) const {
    const std::optional<std::size_t> number = kb_.parameters.number_of(name);
    // fail throws, so the number is present below. The caller gets both the parameter and its
    // index into reached_.
    if (!number)
        place.fail(position, config_.msg_text("chck_pnotdef"));
    return {*kb_.parameters.numbered(*number), *number};
}

// Suppose the rule of A names b and the rule of b names a. When a is met, path_ holds A and b; a
// is not among them, so the definition of A is entered once more, and this time b is found in
// path_ and fails.
par_type expression_check::check_param_ref(const error_place& place, std::string_view name,
                                           src_pos position, par_type expected) {
    const auto [parameter, number] = declaration(place, name, position);
    // This reference stays valid through the nested checks, because reached_ gets its size in the
    // constructor and is not resized.
    progress& state = reached_[number];
    // A cycle that closes with another spelling is reported on its next round.
    if (state == progress::on_path && std::ranges::find(path_, name) != path_.end())
        place.fail(position, config_.msg_text("chck_cparm"));
    // Tested before the definition is entered, so a wrong use of the parameter is reported ahead
    // of an error inside its definition.
    match_type(place, position, parameter.type, expected);
    if (!check_param_definition(parameter, name, state))
        place.fail(position, config_.msg_text("chck_pnotdef"));
    return parameter.type;
}

// Stricter than check_param_ref, since a phrase is not accepted in place of a category. It makes
// no test for a cycle: walk_option_sections calls it for a statement, when no definition is being
// checked and path_ is empty.
void expression_check::check_category_ref(const error_place& place, std::string_view name,
                                          src_pos position) {
    const auto [parameter, number] = declaration(place, name, position);
    if (parameter.type != par_type::category) {
        const std::optional<std::string_view> message = config_.txt1_text("chck_cattypeerror");
        place.fail(position, message ? *message : config_.msg_text("chck_pnotdef"));
    }
    // The result can be dropped, as check_par_def gives true for a definition by options; errors
    // inside it are thrown.
    check_param_definition(parameter, name, reached_[number]);
}

bool expression_check::check_param_definition(const vars& parameter, std::string_view written,
                                              progress& state) {
    // A definition is checked once, however many references lead to it.
    if (state == progress::checked)
        return true;
    const depth_guard level(depth_);
    // Errors found further down are reported against this parameter, not against the object that
    // referred to it.
    const error_place place{object_kind::parameter, parameter.name};
    // Set before the texts are looked at, so that a parameter whose own question or explanation
    // names it is caught as a cycle.
    state = progress::on_path;
    path_.push_back(written);
    check_texts(place, parameter.explanation);
    check_texts(place, parameter.question);
    const bool sound = check_par_def(place, parameter.definition);
    path_.pop_back();
    // False goes back to check_param_ref, which reports it at the reference.
    state = sound ? progress::checked : progress::unseen;
    return sound;
}

bool expression_check::check_par_def(const error_place& place, const par_def& definition) {
    if (const auto* fact = std::get_if<def::fact>(&definition))
        return check_rules(place, par_type::fact, rules_of(*fact));
    if (const auto* number = std::get_if<def::number>(&definition))
        return check_rules(place, par_type::number, number->rules);
    if (const auto* phrase = std::get_if<def::phrase>(&definition))
        check_phrase_rules(place, *phrase);
    else
        check_option_rules(place, std::get<def::category>(definition));
    return true;
}

// A conditional rule suits both types. Apart from that, a number takes just rule::exp, and a fact
// takes anything but rule::exp; the first misfit ends the loop with false. With type fact, an exp
// rule fails the second test and returns false at the third.
bool expression_check::check_rules(const error_place& place, par_type type,
                                   std::span<const rule_item> rules) {
    for (const rule_item& item : rules) {
        const auto* conditional = std::get_if<rule::if_<expr>>(&item.node);
        const auto* number = std::get_if<rule::exp>(&item.node);
        if (conditional) {
            check_expr(place, conditional->condition, par_type::fact);
            check_expr(place, conditional->value, type);
        } else if (number && type == par_type::number) {
            check_expr(place, number->value, type);
        } else if (number || type == par_type::number) {
            return false;
        } else if (const auto* plain = std::get_if<rule::boolexp>(&item.node)) {
            check_expr(place, plain->value, type);
        } else if (const auto* facts = std::get_if<rule::boolfacts>(&item.node)) {
            // Nested facts recurse on the real stack, so each level is counted. The type is fact
            // here, because the branch above has already returned for a number.
            const depth_guard level(depth_);
            if (!check_rules(place, type, facts->rules))
                return false;
        }
    }
    return true;
}

void expression_check::check_phrase_rules(const error_place& place, const def::phrase& definition) {
    for (const phrase_rule& item : definition.rules) {
        if (const auto* conditional = std::get_if<rule::if_<expr_list>>(&item)) {
            check_expr(place, conditional->condition, par_type::fact);
            check_texts(place, conditional->value);
        } else {
            check_texts(place, std::get<rule::str>(item).value);
        }
    }
}

void expression_check::check_option_rules(const error_place& place,
                                          const def::category& definition) {
    for (const option_rule& item : definition.rules) {
        // A rule without a condition gives an option name and holds no expression to check.
        if (const auto* conditional = std::get_if<rule::if_<kb_name>>(&item))
            check_expr(place, conditional->condition, par_type::fact);
    }
}

} // namespace zolt
