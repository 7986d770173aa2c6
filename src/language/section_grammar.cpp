/*
 * Reads a section: its heading, then statements up to the end of the text, each made into a
 * numbered paragraph with a condition and a list of actions. parse_section calls parse_statement
 * in a loop, which reads the optional condition and passes on to a single action or a group in
 * brackets. Before an action is read, the next token is checked against the permitted starts, so a
 * wrong one throws at its own position. An empty optional means that a part gave up; outside a
 * group it ends the whole section.
 */
#include "language/section_grammar.h"

#include "language/builtin_names.h"
#include "language/condition_grammar.h"
#include "language/expression_grammar.h"
#include "language/text_grammar.h"

namespace zolt {
namespace {

// Has to match the cases of parse_action: a keyword missing here is refused before the switch sees
// it, and one missing there gives up without a message of its own.
constexpr token_set action_start{token::advice, token::reference, token::reference_par,
                                 token::assign, token::call,      token::chain,
                                 token::quit,   token::exit};

std::optional<action> parse_advice(token_stream& tokens) {
    // The text may be empty. A group drops such an advice, while a single action keeps it.
    std::optional<expr_list> text = parse_text(tokens);
    if (!text)
        return std::nullopt;
    return act::display{std::move(*text)};
}

std::optional<action> parse_assign(token_stream& tokens) {
    const pos_token& name = tokens.expect_token(token::id, "pars_parname");
    // The assignment sign arrives as two tokens, a colon and an equals sign.
    tokens.expect_token(token::colon, "pars_colon");
    tokens.expect_token(token::eq, "pars_equal");
    std::optional<expr> value = parse_expr(tokens);
    if (!value)
        return std::nullopt;
    return act::assign{kb_name(name.text), name.position, std::move(*value)};
}

std::optional<action> parse_call(token_stream& tokens) {
    const pos_token& name = tokens.expect_token(token::id, "pars_procname");
    // parse_args starts behind the bracket, so the bracket is taken here, and a call without one
    // is an error.
    tokens.expect_token(token::lpar, "pars_lpar");
    std::optional<expr_list> arguments = parse_args(tokens);
    if (!arguments)
        return std::nullopt;
    return act::call{resolve_procedure_name(tokens.config(), name), name.position,
                     std::move(*arguments)};
}

template <class Reference>
Reference parse_reference(token_stream& tokens, msg_key expected) {
    const pos_token& name = tokens.expect_token(token::id, expected);
    return {kb_name(name.text), name.position};
}

std::optional<action> parse_action(token_stream& tokens) {
    // The keyword is taken before it is known to fit. After the default case it is already gone,
    // so a caller that wants to go on must return to its own mark, as parse_group does.
    switch (tokens.take_any_token().kind) {
    case token::reference:
        return parse_reference<act::refer>(tokens, "pars_sectname");
    case token::reference_par:
        return parse_reference<act::refer_par>(tokens, "pars_cat");
    case token::quit:
        return act::quit{};
    case token::exit:
        return act::exit{};
    case token::advice:
        return parse_advice(tokens);
    case token::chain:
        return act::chain{std::string(tokens.expect_token(token::s, "pars_filename").text)};
    case token::assign:
        return parse_assign(tokens);
    case token::call:
        return parse_call(tokens);
    default:
        return std::nullopt;
    }
}

bool is_empty_advice(const action& statement) {
    const auto* advice = std::get_if<act::display>(&statement);
    return advice && advice->text.empty();
}

/// From after the "(" to after the ")". A comma may follow the last action.
action_list parse_group(token_stream& tokens) {
    // At least one action has to follow the bracket, so an empty pair of brackets is an error.
    tokens.expect_one_of(action_start, "pars_a");
    action_list actions;
    for (;;) {
        const std::size_t start = tokens.mark();
        std::optional<action> parsed = parse_action(tokens);
        // This is the regular way out: parse_action gives up on the closing bracket, and going
        // back lets the bracket be taken properly. An action that gave up halfway ends here too,
        // as an error at its first token.
        if (!parsed) {
            tokens.back_to(start);
            tokens.expect_token(token::rpar, "pars_rpar");
            return actions;
        }
        // A group of nothing but empty advice therefore gives an empty list.
        if (!is_empty_advice(*parsed))
            actions.push_back(std::move(*parsed));
        tokens.expect_one_of({token::comma, token::period, token::rpar}, "pars_sep");
        tokens.take_token(token::comma);
        // The end of the text is let through so that a group cut off after a comma, as in ( quit ,
        // fails in the next round with the message about the missing bracket.
        tokens.expect_one_of(action_start | token_set{token::rpar, token::eof}, "pars_a");
    }
}

std::optional<action_list> parse_action_or_group(token_stream& tokens) {
    if (tokens.take_token(token::lpar))
        return parse_group(tokens);
    std::optional<action> parsed = parse_action(tokens);
    if (!parsed)
        return std::nullopt;
    action_list actions;
    actions.push_back(std::move(*parsed));
    return actions;
}

std::optional<paragraph> parse_statement(token_stream& tokens, const kb_name& section_name,
                                         stmt_no number) {
    tokens.expect_one_of(action_start | token_set{token::if_, token::lpar}, "pars_a");
    // A statement without "if" gets the constant true, so each paragraph has a condition to
    // evaluate.
    std::optional<expr> condition = expr{ex::c_bool{truth::true_, 0}};
    if (tokens.take_token(token::if_)) {
        // Checked here so that a missing condition has its own message before the expression
        // grammar starts.
        tokens.expect_one_of(expression_start, "pars_be");
        condition = parse_boolean_expr(tokens);
        if (!condition)
            return std::nullopt;
        tokens.expect_one_of(action_start | token_set{token::lpar}, "pars_a1");
    }
    std::optional<action_list> actions = parse_action_or_group(tokens);
    if (!actions)
        return std::nullopt;
    return paragraph{section_name, number, std::move(*condition), std::move(*actions)};
}

expr take_section_title(token_stream& tokens) {
    // A missing title becomes an empty string node, so the heading has exactly one title entry
    // either way.
    if (!tokens.at(token::s))
        return {ex::c_str{}};
    const pos_token& title = tokens.take_any_token();
    return {ex::c_str{std::string(title.text), title.position}};
}

} // namespace

std::optional<parsed_section> parse_section(token_stream& tokens) {
    parsed_section parsed;
    tokens.expect_token(token::section, "pars_s");
    parsed.heading.name = tokens.expect_token(token::id, "pars_sectname").text;
    tokens.take_token(token::colon);
    parsed.heading.title.push_back(take_section_title(tokens));

    stmt_no number = 0;
    // The body runs before the end is tested, so a section without statements is an error. Numbers
    // start at 1 and follow the order in the text.
    do {
        std::optional<paragraph> statement = parse_statement(tokens, parsed.heading.name, ++number);
        if (!statement)
            return std::nullopt;
        parsed.paragraphs.push_back(std::move(*statement));
    } while (!tokens.at(token::eof));
    return parsed;
}

} // namespace zolt
