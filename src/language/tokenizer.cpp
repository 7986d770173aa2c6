/*
 * Cuts a text into positioned tokens in one pass from left to right. `rest_` is the tail not yet
 * read, and `take_token` shortens it by one lexeme at a time; `uncounted_` is a second tail that
 * follows behind it and turns byte offsets into positions. A lexeme is tried as an operator of two
 * characters, then as a keyword of the table, and last by its form. Errors are thrown at the place
 * where the faulty comment, number, string or character begins.
 */
#include "language/tokenizer.h"

#include "language/lexemes.h"
#include "language/parse_error.h"
#include "platform/rt/number.h"
#include "platform/rt/utility.h"

namespace zolt {
namespace {

// A guess that spares most texts a second allocation.
constexpr std::size_t bytes_per_token = 3;

/// The definition file may give a spelling to any token, even to one with a value.
pos_token keyword_token(const token_term& term, src_pos position) {
    const overloaded make{
        [&](token kind) {
            return pos_token{kind, position};
        },
        [&](const string_token& s) {
            return pos_token{token::s, position, s.text};
        },
        [&](const id_token& id) {
            return pos_token{token::id, position, id.name};
        },
        [&](std::int16_t n) {
            // `pos_token` has one number field, a double, which holds any 16-bit integer exactly;
            // `leaf_node` casts it back.
            return pos_token{token::int_, position, {}, 1.0 * n};
        },
        [&](double x) {
            return pos_token{token::float_, position, {}, x};
        },
    };
    return std::visit(make, term);
}

class tokenizer {
public:
    tokenizer(const config_facts& config, std::string_view text)
        : config_(config), rest_(text), uncounted_(text),
          one_byte_each_(rt_length(text) == text.size()) {}

    std::vector<pos_token> run() {
        std::vector<pos_token> tokens;
        tokens.reserve(rest_.size() / bytes_per_token + 1);
        for (;;) {
            // Taken before the blanks are skipped, so that `eof` stands right after the last
            // token: in "a" with two blanks behind it that is 1, not 3.
            const src_pos after_last = position_of(rest_);
            skip_blanks_and_comments(rest_);
            if (rest_.empty()) {
                tokens.push_back({token::eof, after_last});
                return tokens;
            }
            tokens.push_back(take_token());
        }
    }

private:
    /// Where a tail of the text begins. Tails must be asked for from left to right.
    src_pos position_of(std::string_view tail) {
        // `passed` is what lies between the last tail asked for and this one. For "ab cd", asking
        // at "ab cd" and then at "cd" passes "ab " and moves the count from 0 to 3.
        const std::string_view passed = uncounted_.substr(0, uncounted_.size() - tail.size());
        counted_ += static_cast<src_pos>(one_byte_each_ ? passed.size() : rt_length(passed));
        uncounted_ = tail;
        return counted_;
    }

    void skip_blanks_and_comments(std::string_view& text) {
        for (skip_blanks(text); text.starts_with("/*"); skip_blanks(text)) {
            // `take_comment` moves `text` on, so the start of the comment is kept for the error
            // position.
            const std::string_view comment = text;
            const comment_form form = take_comment(text);
            if (form == comment_form::nested)
                throw parse_error{position_of(comment), config_.msg_text("pars_comm")};
            if (form == comment_form::unterminated)
                throw parse_error{position_of(comment), config_.msg_text("pars_comm_end")};
        }
    }

    // There must be something left to read, since the first character is looked at; `run` sees to
    // that.
    pos_token take_token() {
        const src_pos position = position_of(rest_);
        const auto [form, text] = take_lexeme(rest_);
        // Comes before the table, where an entry for "<" alone would otherwise split "<=" in two.
        if (const std::optional<token> pair = take_second_character(text.front()))
            return {*pair, position};
        // The form is looked at only when the table has no entry, so a name or number spelled
        // there becomes its keyword.
        if (const token_term* keyword = config_.keyword(text))
            return keyword_token(*keyword, position);
        if (form == lexeme_form::name || text == "_")
            return {token::id, position, text};
        if (form == lexeme_form::number)
            return number_token(text, position);
        if (text == "'" || text == "\"")
            return {token::s, position, take_string_body(text, position)};
        throw illegal_character(text, position);
    }

    /// Completes an operator of two characters, if `first` begins one here.
    std::optional<token> take_second_character(char first) {
        // The two dots must touch, while blanks and comments may stand inside the operators below.
        if (first == '.' && rest_.starts_with('.')) {
            rest_.remove_prefix(1);
            return token::dotdot;
        }
        if (first != '<' && first != '>')
            return std::nullopt;

        // Works on a copy, so that a lone "<" leaves `rest_` where it was. A faulty comment met
        // here throws at once, so no earlier position is asked for afterwards.
        std::string_view ahead = rest_;
        skip_blanks_and_comments(ahead);
        // "<>" and "><" both give `ne`; "<<" is no operator, and its first character is handled
        // alone.
        if (!ahead.starts_with('=') && !ahead.starts_with(first == '<' ? '>' : '<'))
            return std::nullopt;
        rest_ = ahead.substr(1);
        if (ahead.front() != '=')
            return token::ne;
        return first == '<' ? token::le : token::ge;
    }

    pos_token number_token(std::string_view text, src_pos position) const {
        if (const std::optional<std::int16_t> integer = rt_text_to_integer(text))
            return {token::int_, position, {}, 1.0 * *integer};
        // Only decimal numbers can be reals.
        if (text.find_first_of("xXoO") != std::string_view::npos)
            throw illegal_character(text, position);
        if (const std::optional<double> real = rt_take_real(text))
            return {token::float_, position, {}, *real};
        throw parse_error{position, config_.msg_text("pars_error")};
    }

    // The opening quote is already taken. The body runs to the next quote of the same kind, so the
    // other kind may stand inside it, and there is no escape.
    std::string_view take_string_body(std::string_view quote, src_pos position) {
        const std::size_t close = rest_.find(quote.front());
        if (close == std::string_view::npos)
            throw parse_error{position, config_.msg_format("pars_strerr", quote)};
        const std::string_view body = rest_.substr(0, close);
        rest_.remove_prefix(close + 1);
        return body;
    }

    parse_error illegal_character(std::string_view text, src_pos position) const {
        parse_error error{position, config_.msg_text("pars_illchar")};
        rt_append_char(error.message, rt_take_char(text));
        return error;
    }

    const config_facts& config_;
    std::string_view rest_;
    // The tail that begins at position `counted_`; the two change together, in `position_of` only.
    std::string_view uncounted_;
    src_pos counted_ = 0;
    bool one_byte_each_;
};

} // namespace

std::vector<pos_token> tokenize(const config_facts& config, std::string_view text) {
    return tokenizer(config, text).run();
}

// Does without a `tokenizer` and ignores what `take_comment` reports, so a faulty comment does not
// throw here.
std::optional<token> leading_keyword(const config_facts& config, std::string_view text) {
    for (skip_blanks(text); text.starts_with("/*"); skip_blanks(text))
        take_comment(text);
    const token_term* keyword = text.empty() ? nullptr : config.keyword(take_lexeme(text).text);
    // Only the kind is used, so any position will do.
    return keyword ? std::optional(keyword_token(*keyword, 0).kind) : std::nullopt;
}

} // namespace zolt
