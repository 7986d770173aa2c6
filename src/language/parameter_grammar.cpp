/*
 * Reads one parameter definition in a single pass over the tokens and builds a `vars` from it.
 * parse_parameter walks the fields in their fixed order, and the type name decides which type part
 * is read. Errors leave in two ways: a token that cannot stand where it does makes the token
 * stream throw, while an empty optional passes up a part that gave up. The result grows in a local
 * object and `kb` is only read, so a failure leaves no half-made parameter behind.
 */
#include "language/parameter_grammar.h"

#include "language/rule_grammar.h"
#include "language/text_grammar.h"
#include "store/strings.h"
#include "store/value_texts.h"

namespace zolt {
namespace {

// The fields keep their order, so after each one fewer can follow.
constexpr token_set after_question{token::image, token::eof};
// Built from the last field backwards: each set is the one before it plus the fields that may
// still come first.
constexpr token_set after_type_part = after_question | token_set{token::askable};
constexpr token_set after_explanation =
    after_type_part | token_set{token::rule, token::options, token::range};
constexpr token_set after_type = after_explanation | token_set{token::explanation};

par_type parse_type_name(token_stream& tokens) {
    if (tokens.take_token(token::fact))
        return par_type::fact;
    if (tokens.take_token(token::number))
        return par_type::number;
    if (tokens.take_token(token::phrase))
        return par_type::phrase;
    // The last choice is demanded instead of tried, so a token that names no type ends in an error
    // here.
    tokens.expect_token(token::category, "pars_type");
    return par_type::category;
}

kb_value parse_range_value(token_stream& tokens) {
    const bool negative = tokens.take_token(token::minus);
    tokens.expect_one_of({token::int_, token::float_}, "pars_number");
    const pos_token& bound = tokens.take_any_token();
    // Subtracting from 0.0 keeps a negated zero positive, where a plain minus would give -0.0.
    const double value = negative ? 0.0 - bound.number : bound.number;
    // The kind of the token picks the stored type, not its value: a float_ token stays a double
    // even when it has no fractional part.
    if (bound.kind == token::int_)
        return static_cast<std::int16_t>(static_cast<int>(value));
    return value;
}

num_range parse_range_field(token_stream& tokens) {
    if (!tokens.take_token(token::range))
        return no_range{};
    // The bounds follow each other without a separator. The low one is read first, and a minus
    // belongs to the bound right after it.
    kb_value low = parse_range_value(tokens);
    return legal_range{std::move(low), parse_range_value(tokens)};
}

def::fact parse_boolean_part(token_stream& tokens) {
    if (!tokens.take_token(token::options))
        return {parse_boolean_rules(tokens)};
    def::fact part;
    // With a menu the list holds exactly two entries, the menu and then the boolean rules wrapped
    // as one, even when there are no rules. Without a menu the rules stand in the list directly.
    part.rules.push_back({rule::boolmenu{parse_boolean_options(tokens)}});
    part.rules.push_back({rule::boolfacts{parse_boolean_rules(tokens)}});
    return part;
}

def::number parse_number_part(token_stream& tokens) {
    // The text has the rules before the range but the result has them after it, so they are read
    // into a local first.
    rule_list rules = parse_number_rules(tokens);
    return {parse_range_field(tokens), std::move(rules)};
}

def::category parse_category_part(token_stream& tokens) {
    tokens.expect_token(token::options, "pars_o");
    option_list options = parse_category_options(tokens);
    return {std::move(options), parse_category_rules(tokens)};
}

par_def parse_par_def(token_stream& tokens, par_type type) {
    switch (type) {
    case par_type::fact:
        return parse_boolean_part(tokens);
    case par_type::number:
        return parse_number_part(tokens);
    case par_type::category:
        return parse_category_part(tokens);
    default:
        return def::phrase{parse_text_rules(tokens)};
    }
}

/// The text after a keyword; empty without the keyword.
template <class ParseText>
std::optional<expr_list> parse_text_field(token_stream& tokens, token keyword, ParseText parse) {
    return tokens.take_token(keyword) ? parse(tokens) : expr_list();
}

std::optional<std::string> parse_picture_field(token_stream& tokens, const kb_facts& kb) {
    const std::optional<expr_list> items = parse_text_field(tokens, token::image, parse_text);
    // Nothing comes out when the field's text gave up, and also when its items have no text to
    // give.
    const auto name = items ? expr_list_text(kb, tokens.config(), *items) : std::nullopt;
    return name ? std::optional(trim_blanks(*name)) : std::nullopt;
}

} // namespace

std::optional<vars> parse_parameter(token_stream& tokens, const kb_facts& kb) {
    vars parameter;
    tokens.expect_token(token::parameter, "pars_p");
    parameter.name = tokens.expect_token(token::id, "pars_parname").text;
    tokens.take_token(token::colon);
    if (tokens.at(token::s))
        parameter.descriptor = trim_blanks(tokens.take_any_token().text);
    tokens.expect_token(token::type, "pars_t");
    parameter.type = parse_type_name(tokens);
    // This only looks at the next token. Checking before each optional field reports a misplaced
    // one at its own position.
    tokens.expect_one_of(after_type, "pars_p_field");

    auto explanation = parse_text_field(tokens, token::explanation, parse_text);
    if (!explanation)
        return std::nullopt;
    parameter.explanation = std::move(*explanation);
    tokens.expect_one_of(after_explanation, "pars_p_field");

    // Relies on the type set above, which selects the grammar of this part.
    parameter.definition = parse_par_def(tokens, parameter.type);
    tokens.expect_one_of(after_type_part, "pars_qpfield");

    auto question = parse_text_field(tokens, token::askable, parse_question_text);
    if (!question)
        return std::nullopt;
    parameter.question = std::move(*question);
    tokens.expect_one_of(after_question, "pars_picfield");

    auto picture = parse_picture_field(tokens, kb);
    if (!picture)
        return std::nullopt;
    parameter.picture = std::move(*picture);
    // The picture's text stops at the first token that does not belong to it, so leftovers come to
    // light only here.
    if (!tokens.at(token::eof))
        tokens.fail("pars_p_end");
    return parameter;
}

} // namespace zolt
