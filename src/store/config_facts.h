#pragma once

#include "embedded/message_keys.h"
#include "platform/rt/text.h"
#include "store/token.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zolt {

/// A message key. One that the built-in table lacks does not compile.
class msg_key {
public:
    consteval msg_key(const char* key) : name_(key) {
        if (!std::ranges::binary_search(embedded::message_keys, name_))
            throw std::invalid_argument("no such key in resources/default_config.edi");
    }

    constexpr std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

/// The configuration table: every text that the program shows, the keywords of the language and the
/// other names of its built-ins. Of two rows with one key, the first counts.
class config_facts {
public:
    /// Starts with the built-in table.
    config_facts();

    /// The built-in table as the text of a definition file.
    static std::string_view default_text();

    /// Replaces the table by that of a definition file. A faulty text raises `rt_error` and changes
    /// nothing.
    void load(std::string_view text);

    /// The text of a key. For a key that the table lacks it is empty, after a notice.
    const std::string& msg_text(msg_key key) const;

    /// The text of a key with its "%" placeholders filled.
    template <class... Values>
    std::string msg_format(msg_key key, const Values&... values) const {
        return rt_format(msg_text(key), values...);
    }

    /// The text of a key, without a notice when there is none.
    [[nodiscard]] std::optional<std::string_view> txt1_text(std::string_view key) const;

    /// Says where the notice of a missing key is shown.
    void on_missing_key(std::function<void(const std::string& notice)> show);

    /// How a token is named to the user.
    const std::string& token_text(const token_term& named) const;

    /// The first spelling of a keyword; empty when it has none.
    std::string_view keyword_text(token keyword) const;

    /// The token whose display text or keyword is exactly this text.
    [[nodiscard]] std::optional<token_term> token_of_text(std::string_view text) const;

    /// The token whose keyword or operator is this text, whatever its letter case; null for none.
    const token_term* keyword(std::string_view text) const;

    /// The built-in that a name of the table stands for, whatever its letter case; null for none.
    const std::string* function_name(std::string_view name) const;
    const std::string* procedure_name(std::string_view name) const;

private:
    struct token_row {
        token_term token;
        std::string text;
    };

    struct exact_hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    template <class Value>
    using by_name = std::unordered_map<std::string, Value, rt_nocase_hash, rt_nocase_equal>;

    struct table {
        std::unordered_map<std::string, std::string, exact_hash, std::equal_to<>> texts;
        std::vector<token_row> display_rows;
        std::vector<token_row> keyword_rows;
        by_name<token_term> keywords;
        by_name<std::string> functions;
        by_name<std::string> procedures;
    };

    table table_;
    std::function<void(const std::string&)> show_notice_;
};

} // namespace zolt
