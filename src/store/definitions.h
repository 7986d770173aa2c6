#pragma once

// The parameters and sections of a knowledge base, as the parser builds them and files hold them.

#include "store/expr.h"

#include <span>

namespace zolt {

enum class object_kind { title, parameter, section };

/// `fact` is boolean and `phrase` is text. As an expected type, `dummy` accepts any.
enum class par_type : std::uint8_t { fact, number, phrase, category, dummy };

struct option {
    kb_name name;
    std::string text;
    bool operator==(const option&) const = default;
};
using option_list = std::vector<option>;

struct rule_item;
using rule_list = std::vector<rule_item>;

/// The alternatives of the three kinds of rule.
namespace rule {

/// The value of a number parameter.
struct exp {
    expr value;
    bool operator==(const exp&) const = default;
};

/// The value of a boolean parameter.
struct boolexp {
    expr value;
    bool operator==(const boolexp&) const = default;
};

/// The value of a text parameter.
struct str {
    expr_list value;
    bool operator==(const str&) const = default;
};

/// The value of a category parameter.
struct opt {
    kb_name value;
    bool operator==(const opt&) const = default;
};

template <class Value>
struct if_ {
    Value value;
    expr condition;
    bool operator==(const if_&) const = default;
};

/// These two are no rules: a boolean parameter with options has them, in this order, as its list.
/// `options_of` and `rules_of` see through them.
struct boolmenu {
    option_list options;
    bool operator==(const boolmenu&) const = default;
};
struct boolfacts {
    rule_list rules;
    bool operator==(const boolfacts&) const;
};

} // namespace rule

struct rule_item {
    std::variant<rule::exp, rule::boolexp, rule::if_<expr>, rule::boolmenu, rule::boolfacts> node;
    bool operator==(const rule_item&) const;
};
using phrase_rule = std::variant<rule::str, rule::if_<expr_list>>;
using option_rule = std::variant<rule::opt, rule::if_<kb_name>>;

/// The legal answers to a number question, both bounds included.
struct legal_range {
    kb_value low;
    kb_value high;
    bool operator==(const legal_range&) const = default;
};
struct no_range {
    bool operator==(const no_range&) const = default;
};
using num_range = std::variant<no_range, legal_range>;

/// The part of a parameter that depends on its type.
namespace def {

struct fact {
    rule_list rules;
    bool operator==(const fact&) const = default;
};

struct number {
    num_range range;
    rule_list rules;
    bool operator==(const number&) const = default;
};

struct phrase {
    std::vector<phrase_rule> rules;
    bool operator==(const phrase&) const = default;
};

struct category {
    option_list options;
    std::vector<option_rule> rules;
    bool operator==(const category&) const = default;
};

} // namespace def

using par_def = std::variant<def::fact, def::number, def::phrase, def::category>;

/// The options of a category or boolean parameter; null when it is declared without.
const option_list* options_of(const par_def& definition);

/// The rules proper of a boolean parameter, with or without options.
std::span<const rule_item> rules_of(const def::fact& definition);

/// One parameter. In a hand-made file, `type` and `definition` need not agree.
struct vars {
    std::string source;
    kb_name name;
    std::string descriptor;
    expr_list explanation;
    expr_list question;
    par_type type = par_type::fact;
    par_def definition;
    std::string picture;

    bool operator==(const vars&) const = default;
};

/// The eight statements.
namespace act {

/// `advice`
struct display {
    expr_list text;
    bool operator==(const display&) const = default;
};

/// `do`
struct refer {
    kb_name section;
    src_pos position = 0;
    bool operator==(const refer&) const = default;
};

/// `do_section_of`
struct refer_par {
    kb_name parameter;
    src_pos position = 0;
    bool operator==(const refer_par&) const = default;
};

struct call {
    kb_name procedure;
    src_pos position = 0;
    expr_list arguments;
    bool operator==(const call&) const = default;
};

/// `stop`: ends the section.
struct quit {
    bool operator==(const quit&) const = default;
};

/// Ends the consultation.
struct exit {
    bool operator==(const exit&) const = default;
};

struct chain {
    std::string file;
    bool operator==(const chain&) const = default;
};

struct assign {
    kb_name parameter;
    src_pos position = 0;
    expr value;
    bool operator==(const assign&) const = default;
};

} // namespace act

using action = std::variant<act::display, act::refer, act::refer_par, act::call, act::quit,
                            act::exit, act::chain, act::assign>;
using action_list = std::vector<action>;

/// The number of a paragraph within its section, from 1.
using stmt_no = std::int32_t;

/// A condition and the statements under it. Without a written condition it is `true` at position 0.
struct paragraph {
    kb_name section;
    stmt_no number = 0;
    expr condition;
    action_list actions;

    bool operator==(const paragraph&) const = default;
};

struct section {
    std::string source;
    kb_name name;
    expr_list title;

    bool operator==(const section&) const = default;
};

/// Where every consultation and every check begins.
inline constexpr std::string_view start_section = "start";

} // namespace zolt
