#pragma once

#include "platform/rt/term.h"

#include <cstdint>
#include <string>
#include <variant>

namespace zolt {

/// The kinds of token of the knowledge-base language. The first four carry a value.
enum class token : std::uint8_t {
    // clang-format off
    s, id, int_, float_,
    rpar, lpar, dotdot, comma, period, andsign, colon, eq, ne, lt, le, gt, plus, minus, mult, div,
    ge, if_, not_, and_, or_, true_, false_, unknown, fact, phrase, ensure, number, category,
    options, range, rule, explanation, askable, using_, section, reference, quit, descriptor, type,
    parameter, advice, eof, exit, call, chain, assign, image, reference_par,
    // clang-format on
};

template <>
inline constexpr auto rt_term<token> = rt_names(
    "", "", "", "", "rpar", "lpar", "dotdot", "comma", "period", "andsign", "colon", "eq", "ne",
    "lt", "le", "gt", "plus", "minus", "mult", "div", "ge", "if_", "not_", "and_", "or_", "true",
    "false", "unknown", "fact", "phrase", "ensure", "number", "category", "options", "range",
    "rule", "explanation", "askable", "using", "section", "reference", "quit", "descriptor", "type",
    "parameter", "advice", "eof", "exit", "call", "chain", "assign", "image", "reference_par");
static_assert(rt_term<token>.size() == static_cast<std::size_t>(token::reference_par) + 1);

struct string_token {
    std::string text;

    bool operator==(const string_token&) const = default;
    static constexpr auto term = rt_record("s", &string_token::text);
};

struct id_token {
    std::string name;

    bool operator==(const id_token&) const = default;
    static constexpr auto term = rt_record("id", &id_token::name);
};

/// A whole token, with its value if it carries one, as the configuration table names it.
using token_term = std::variant<token, string_token, id_token, std::int16_t, double>;

} // namespace zolt
