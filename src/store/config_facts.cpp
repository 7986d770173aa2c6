/*
 * Reads definition files into the configuration table and answers lookups in it. The parser turns
 * each line into one of the row types, and a visitor in load sorts the rows into a fresh table
 * that replaces the old one only at the end. Texts are looked up by exact key, while keywords,
 * functions and procedures ignore letter case. Tokens are also kept as lists in file order, which
 * are searched from the front, so the first match wins.
 */
#include "store/config_facts.h"

#include "embedded/default_config.h"
#include "platform/rt/utility.h"

namespace zolt {
namespace {

/// The lines of a definition file.
namespace row {

// The built-in comes first and the name used for it second, and load makes the second the key:
// after function_name("abs","betrag"), looking up "Betrag" gives "abs".
struct function_name {
    std::string built_in;
    std::string name;
    static constexpr auto term =
        rt_record("function_name", &function_name::built_in, &function_name::name);
};

struct procedure_name {
    std::string built_in;
    std::string name;
    static constexpr auto term =
        rt_record("procedure_name", &procedure_name::built_in, &procedure_name::name);
};

struct txt1 {
    std::string key;
    std::string text;
    static constexpr auto term = rt_record("txt1", &txt1::key, &txt1::text);
};

struct tok_keyw_str {
    token_term token;
    std::string text;
    static constexpr auto term =
        rt_record("tok_keyw_str", &tok_keyw_str::token, &tok_keyw_str::text);
};

// Goes into display_rows only, so keyword() does not find its text, though token_of_text() does.
struct tok_str1 {
    token_term token;
    std::string text;
    static constexpr auto term = rt_record("tok_str1", &tok_str1::token, &tok_str1::text);
};

// A definition file may describe menus. Such lines are read and have no effect.

struct popup {
    std::string text;
    static constexpr auto term = rt_record("popup", &popup::text);
};

struct item {
    std::string text;
    std::int16_t command = 0;
    static constexpr auto term = rt_record("item", &item::text, &item::command);
};

// The spelling is part of the file format, so correcting it here would stop such entries from
// being recognised.
struct seperator {
    static constexpr auto term = rt_record("seperator");
};

struct window {
    std::int16_t command = 0;
    std::string text;
    static constexpr auto term = rt_record("window", &window::command, &window::text);
};

// The four entry types occur only inside this list; they are not alternatives of `any`, so none
// can be a line of its own.
struct winmnu {
    std::vector<std::variant<popup, item, seperator, window>> entries;
    static constexpr auto term = rt_record("winmnu", &winmnu::entries);
};

struct winmnu_status {
    std::uint16_t command = 0;
    std::string text;
    static constexpr auto term =
        rt_record("winmnu_status", &winmnu_status::command, &winmnu_status::text);
};

using any = std::variant<function_name, procedure_name, txt1, tok_keyw_str, tok_str1, winmnu,
                         winmnu_status>;

} // namespace row

// The pointer leads into the map, so it must not be kept across a load.
template <class Map>
const typename Map::mapped_type* find_in(const Map& map, std::string_view key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

} // namespace

config_facts::config_facts() {
    load(default_text());
}

std::string_view config_facts::default_text() {
    return embedded::default_config;
}

void config_facts::load(std::string_view text) {
    // Filled aside, so that an exception from the parser leaves table_ as it was.
    table loaded;
    // try_emplace ignores a key that is already there, which makes the first of two equal rows
    // count.
    const overloaded add{
        [&](row::function_name& r) { loaded.functions.try_emplace(r.name, r.built_in); },
        [&](row::procedure_name& r) { loaded.procedures.try_emplace(r.name, r.built_in); },
        [&](row::txt1& r) { loaded.texts.try_emplace(std::move(r.key), std::move(r.text)); },
        [&](row::tok_keyw_str& r) {
            loaded.keywords.try_emplace(r.text, r.token);
            // The list keeps every row, even one that the map has dropped. With "and" and then
            // "AND" for one token, the map holds only "and", but token_of_text() still finds
            // "AND".
            loaded.keyword_rows.push_back({r.token, r.text});
        },
        [&](row::tok_str1& r) {
            loaded.display_rows.push_back({r.token, r.text});
        },
        [](row::winmnu&) {},
        [](row::winmnu_status&) {},
    };
    rt_db_load<row::any>(text, [&](row::any&& line) { std::visit(add, line); });
    // References, views and pointers that earlier lookups gave out end here with the old table.
    table_ = std::move(loaded);
}

const std::string& config_facts::msg_text(msg_key key) const {
    if (const std::string* text = find_in(table_.texts, key.name()))
        return *text;
    // The notice is fetched with txt1_text, because msg_text would call itself without end if this
    // key were missing too. Without the notice text or a handler, the miss passes silently.
    if (const auto notice = txt1_text("main_symbmiss"); notice && show_notice_)
        show_notice_(rt_format(*notice, key.name()));
    // Static, because the caller receives a reference that must outlive the call.
    static const std::string nothing;
    return nothing;
}

std::optional<std::string_view> config_facts::txt1_text(std::string_view key) const {
    const std::string* text = find_in(table_.texts, key);
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

void config_facts::on_missing_key(std::function<void(const std::string&)> show) {
    show_notice_ = std::move(show);
}

const std::string& config_facts::token_text(const token_term& named) const {
    // Display rows are searched first, so a token that has both a display text and a keyword is
    // named by its display text.
    for (const auto* rows : {&table_.display_rows, &table_.keyword_rows}) {
        if (const auto found = std::ranges::find(*rows, named, &token_row::token);
            found != rows->end())
            return found->text;
    }
    return msg_text("tok_error_str");
}

std::string_view config_facts::keyword_text(token keyword) const {
    const auto found =
        std::ranges::find(table_.keyword_rows, token_term(keyword), &token_row::token);
    return found == table_.keyword_rows.end() ? std::string_view() : found->text;
}

std::optional<token_term> config_facts::token_of_text(std::string_view text) const {
    for (const auto* rows : {&table_.display_rows, &table_.keyword_rows}) {
        // Compares letter case too, unlike keyword().
        if (const auto found = std::ranges::find(*rows, text, &token_row::text);
            found != rows->end())
            return found->token;
    }
    return std::nullopt;
}

const token_term* config_facts::keyword(std::string_view text) const {
    return find_in(table_.keywords, text);
}

const std::string* config_facts::function_name(std::string_view name) const {
    return find_in(table_.functions, name);
}

const std::string* config_facts::procedure_name(std::string_view name) const {
    return find_in(table_.procedures, name);
}

} // namespace zolt
