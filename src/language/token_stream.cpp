/*
 * Hands out tokens in order and turns unexpected ones into a thrown parse_error at their position.
 * Looking and taking are separate: expect_one_of only checks, while expect_token checks and then
 * takes.
 */
#include "language/token_stream.h"

namespace zolt {

const pos_token& token_stream::take_any_token() {
    const pos_token& taken = next();
    // The last token is handed out again and again instead of being passed, so next() still has a
    // token at the end.
    if (next_ + 1 < tokens_.size())
        ++next_;
    return taken;
}

bool token_stream::take_token(token kind) {
    if (!at(kind))
        return false;
    take_any_token();
    return true;
}

const pos_token& token_stream::expect_token(token kind, msg_key expected) {
    expect_one_of({kind}, expected);
    return take_any_token();
}

void token_stream::expect_one_of(token_set kinds, msg_key expected) const {
    if (kinds.contains(next().kind))
        return;
    // In two statements, since a missing text is noticed as it is looked up.
    std::string message = config_.msg_text(expected);
    message += config_.msg_text("pars_illexpect");
    throw parse_error{next().position, std::move(message)};
}

void token_stream::fail(msg_key message) const {
    throw parse_error{next().position, config_.msg_text(message)};
}

} // namespace zolt
