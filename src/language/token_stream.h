#pragma once

#include "language/parse_error.h"
#include "language/tokenizer.h"

namespace zolt {

class token_set {
public:
    constexpr token_set(std::initializer_list<token> members) {
        for (const token member : members)
            bits_ |= bit(member);
    }

    constexpr bool contains(token kind) const { return (bits_ & bit(kind)) != 0; }

    friend constexpr token_set operator|(token_set a, token_set b) {
        a.bits_ |= b.bits_;
        return a;
    }

private:
    static_assert(rt_term<token>.size() <= 64);
    static constexpr std::uint64_t bit(token kind) {
        return std::uint64_t{1} << static_cast<unsigned>(kind);
    }

    std::uint64_t bits_ = 0;
};

/// The tokens of one object, as the grammar reads them.
///
/// A production can go wrong in two ways. It throws `parse_error` when it knows what is amiss. It
/// gives up, with an empty `std::optional`, when its caller may know better; a caller that then
/// reads the tokens another way goes `back_to` a `mark`.
class token_stream {
public:
    /// The text must outlive the stream.
    token_stream(const config_facts& config, std::string_view text)
        : config_(config), tokens_(tokenize(config, text)) {}

    const config_facts& config() const { return config_; }

    const pos_token& next() const { return tokens_[next_]; }
    bool at(token kind) const { return next().kind == kind; }

    /// Never goes beyond the closing `eof`.
    const pos_token& take_any_token();

    /// Takes the next token if it is of this kind.
    bool take_token(token kind);

    /// Takes a token that must be of this kind.
    const pos_token& expect_token(token kind, msg_key expected);

    /// Takes nothing. Like `expect_token`, it throws the key's text with " expected".
    void expect_one_of(token_set kinds, msg_key expected) const;

    /// Throws the key's text as an error at the next token.
    [[noreturn]] void fail(msg_key message) const;

    std::size_t mark() const { return next_; }
    void back_to(std::size_t mark) { next_ = mark; }

private:
    const config_facts& config_;
    std::vector<pos_token> tokens_;
    std::size_t next_ = 0;
};

} // namespace zolt
