#include "language/token_stream.h"

namespace zolt {

void token_stream::fail_expected(msg_key expected) const {
    throw parse_error{next().position,
                      config_.msg_text(expected) + config_.msg_text("pars_illexpect")};
}

void token_stream::fail(msg_key message) const {
    throw parse_error{next().position, config_.msg_text(message)};
}

} // namespace zolt
