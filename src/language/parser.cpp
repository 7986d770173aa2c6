/*
 * Turns the source text of an object into a stored definition. parse_object strips the text, makes
 * tokens of it and hands them to the function for the object's kind, which finishes parsing before
 * it calls kb.define. Errors thrown on the way are caught here and become values, and an empty
 * optional becomes a general message at position 0.
 */
#include "language/parser.h"

#include "language/parameter_grammar.h"
#include "language/section_grammar.h"
#include "store/strings.h"

namespace zolt {
namespace {

// The tokens point into the text, so it moves into the definition only when they are done with.

std::optional<kb_name> define_parameter(kb_facts& kb, token_stream& tokens, std::string& text) {
    std::optional<vars> parameter = parse_parameter(tokens, kb);
    if (!parameter)
        return std::nullopt;
    // Copied first, since the parameter is moved into `kb` below and the name is still needed as
    // the result.
    kb_name name = parameter->name;
    parameter->source = std::move(text);
    kb.define(std::move(*parameter));
    return name;
}

std::optional<kb_name> define_section(kb_facts& kb, token_stream& tokens, std::string& text) {
    std::optional<parsed_section> parsed = parse_section(tokens);
    if (!parsed)
        return std::nullopt;
    kb_name name = parsed->heading.name;
    parsed->heading.source = std::move(text);
    kb.define(std::move(parsed->heading), std::move(parsed->paragraphs));
    return name;
}

} // namespace

std::variant<kb_name, parse_error> parse_object(kb_facts& kb, const config_facts& config,
                                                object_kind kind, std::string text) {
    // Has to happen before the tokens are made: they point into this string, and error positions
    // refer to the stripped text.
    text = strip_cr(std::move(text));
    // A title has no grammar, so it is stored without any tokens being made.
    if (kind == object_kind::title) {
        kb.title = std::move(text);
        return kb_name();
    }
    try {
        token_stream tokens(config, text);
        std::optional<kb_name> name = kind == object_kind::parameter
                                          ? define_parameter(kb, tokens, text)
                                          : define_section(kb, tokens, text);
        if (name)
            return std::move(*name);
    } catch (const parse_error& error) {
        return error;
    }
    // The grammar gave up without having anything more exact to say.
    kb.checkstatus = check_status::notok;
    return parse_error{0, config.msg_text("pars_error")};
}

std::optional<object_kind> declared_kind(const config_facts& config, std::string_view text) {
    const std::optional<token> first = leading_keyword(config, text);
    // An empty `first` equals neither keyword, so such a text falls through to the end.
    if (first == token::parameter)
        return object_kind::parameter;
    if (first == token::section)
        return object_kind::section;
    return std::nullopt;
}

} // namespace zolt
