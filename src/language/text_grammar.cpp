/*
 * Collects the items of a text into an expression list. Both public functions share parse_items
 * and differ only in whether a picture may be an item.
 */
#include "language/text_grammar.h"

#include "language/expression_grammar.h"

namespace zolt {
namespace {

constexpr token_set plain_items{token::s, token::id, token::andsign, token::dotdot};

std::optional<expr_list> parse_items(token_stream& tokens, token_set item_start) {
    // The period is accepted but not taken, which makes an empty text possible and leaves the
    // period to the caller.
    tokens.expect_one_of(item_start | token_set{token::period}, "pars_text");
    expr_list items;
    while (item_start.contains(tokens.next().kind)) {
        // Adds no item, so a text of only these is empty as well.
        if (tokens.take_token(token::dotdot))
            continue;
        std::optional<expr> item =
            tokens.take_token(token::andsign) ? expr{ex::nl{}} : parse_unary(tokens, "pars_text");
        if (!item)
            return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

} // namespace

std::optional<expr_list> parse_text(token_stream& tokens) {
    return parse_items(tokens, plain_items | token_set{token::image});
}

std::optional<expr_list> parse_question_text(token_stream& tokens) {
    return parse_items(tokens, plain_items);
}

} // namespace zolt
