/*
 * Reads the option lists and rule lists of a parameter. parse_options serves both kinds of option
 * and parse_rules all four kinds of rule; the public functions only choose the permitted heads, or
 * the value parser and the node types. An empty optional from a value parser is not yet an error:
 * parse_rules takes it as the end of the list and demands the period, and the token stream throws
 * if something else stands there.
 */
#include "language/rule_grammar.h"

#include "language/condition_grammar.h"
#include "language/expression_grammar.h"
#include "language/text_grammar.h"

namespace zolt {
namespace {

/// A truth value is named by the first spelling of its keyword, however it was written.
kb_name option_name_of(const config_facts& config, const pos_token& head) {
    return kb_name(head.kind == token::id ? head.text : config.keyword_text(head.kind));
}

/// The string in `- 'text'`. A "-" without one is left for the next option to stumble over.
std::optional<std::string_view> take_option_text(token_stream& tokens) {
    const std::size_t start = tokens.mark();
    if (tokens.take_token(token::minus) && tokens.at(token::s))
        return tokens.take_any_token().text;
    // Gives back a minus that was taken without a string behind it.
    tokens.back_to(start);
    return std::nullopt;
}

option_list parse_options(token_stream& tokens, token_set heads, msg_key expected) {
    option_list options;
    // A list may be empty, commas may be left out, and one may stand before the period. The end of
    // the text is not among the heads, so an unclosed list throws instead of looping.
    while (!tokens.take_token(token::period)) {
        tokens.expect_one_of(heads, expected);
        kb_name name = option_name_of(tokens.config(), tokens.take_any_token());
        // Without a text of its own an option shows its name: red - 'Bright red', blue. gives red
        // with "Bright red" and blue with "blue". This must come before the name is moved away.
        std::string text(take_option_text(tokens).value_or(name));
        options.push_back({std::move(name), std::move(text)});
        tokens.take_token(token::comma);
    }
    return options;
}

/// value ["if" condition]. `Plain` is the kind of rule that has no condition.
template <class Rule, class Plain, class Value>
std::optional<Rule> parse_rule(token_stream& tokens,
                               std::optional<Value> (*parse_value)(token_stream&)) {
    std::optional<Value> value = parse_value(tokens);
    if (!value)
        return std::nullopt;
    if (!tokens.take_token(token::if_))
        return Rule{Plain{std::move(*value)}};
    std::optional<expr> condition = parse_boolean_expr(tokens);
    if (!condition)
        return std::nullopt;
    return Rule{rule::if_<Value>{std::move(*value), std::move(*condition)}};
}

template <class Rule, class Plain, class ParseValue>
std::vector<Rule> parse_rules(token_stream& tokens, ParseValue parse_value) {
    std::vector<Rule> rules;
    if (!tokens.take_token(token::rule))
        return rules;
    for (;;) {
        const std::size_t start = tokens.mark();
        std::optional<Rule> parsed = parse_rule<Rule, Plain>(tokens, parse_value);
        // Going back to the start of the unread rule lets a period there close the list, even
        // after a trailing comma. Anything else becomes an error at the rule's first token, also
        // when only its condition gave up.
        if (!parsed) {
            tokens.back_to(start);
            tokens.expect_token(token::period, "pars_period");
            return rules;
        }
        rules.push_back(std::move(*parsed));
        if (tokens.take_token(token::period))
            return rules;
        tokens.expect_token(token::comma, "pars_cp");
    }
}

std::optional<expr_list> parse_text_value(token_stream& tokens) {
    std::optional<expr_list> text = parse_text(tokens);
    // An empty text must not count as a rule: refusing it lets the period at which it stopped
    // close the list.
    if (text && text->empty())
        return std::nullopt;
    return text;
}

std::optional<kb_name> parse_option_value(token_stream& tokens) {
    // Leaves the token in place, so the caller finds the period that ends the list.
    if (!tokens.at(token::id))
        return std::nullopt;
    return kb_name(tokens.take_any_token().text);
}

} // namespace

option_list parse_category_options(token_stream& tokens) {
    return parse_options(tokens, {token::id}, "pars_optfield");
}

option_list parse_boolean_options(token_stream& tokens) {
    return parse_options(tokens, {token::true_, token::false_, token::unknown}, "pars_boolfield");
}

rule_list parse_boolean_rules(token_stream& tokens) {
    return parse_rules<rule_item, rule::boolexp>(tokens, parse_boolean_expr);
}

rule_list parse_number_rules(token_stream& tokens) {
    return parse_rules<rule_item, rule::exp>(tokens, parse_expr);
}

std::vector<phrase_rule> parse_text_rules(token_stream& tokens) {
    return parse_rules<phrase_rule, rule::str>(tokens, parse_text_value);
}

std::vector<option_rule> parse_category_rules(token_stream& tokens) {
    return parse_rules<option_rule, rule::opt>(tokens, parse_option_value);
}

} // namespace zolt
