#pragma once

#include "platform/rt/boxed.h"
#include "store/kb_value.h"
#include "store/token.h"

#include <vector>

namespace zolt {

/// A place in the text of one parameter or section: characters from 0, carriage returns aside.
using src_pos = std::int32_t;

/// The parser refuses a deeper expression, so whatever walks one may recurse.
inline constexpr int max_expr_depth = 2500;

struct expr;

/// Arguments, and the parts of every text that can name parameters.
using expr_list = std::vector<expr>;

/// The alternatives of an expression.
namespace ex {

struct c_var {
    kb_name name;
    src_pos position = 0;
    bool operator==(const c_var&) const = default;
};

template <class Value>
struct constant {
    Value value{};
    src_pos position = 0;
    bool operator==(const constant&) const = default;
};
using c_int = constant<std::int16_t>;
using c_float = constant<double>;
using c_str = constant<std::string>;
using c_bool = constant<truth>;

template <token Operator>
struct unary {
    boxed<expr> operand;
    bool operator==(const unary&) const = default;
};
using c_pic = unary<token::image>;
using not_ = unary<token::not_>;
using monmin = unary<token::minus>;

template <token Operator>
struct binary {
    boxed<expr> left;
    boxed<expr> right;
    bool operator==(const binary&) const = default;
};
using or_ = binary<token::or_>;
using and_ = binary<token::and_>;
using plus = binary<token::plus>;
using minus = binary<token::minus>;
using mult = binary<token::mult>;
using div = binary<token::div>;

/// A comparison. A hand-made file can hold any token as its `relation`.
struct rel {
    boxed<expr> left;
    token relation = token::eq;
    boxed<expr> right;
    bool operator==(const rel&) const;
};

struct c_func {
    kb_name name;
    src_pos position = 0;
    expr_list arguments;
    bool operator==(const c_func&) const;
};

/// A line break in a text.
struct nl {
    bool operator==(const nl&) const = default;
};

} // namespace ex

struct expr {
    std::variant<ex::c_var, ex::c_int, ex::c_float, ex::c_str, ex::c_bool, ex::c_pic, ex::or_,
                 ex::and_, ex::not_, ex::rel, ex::plus, ex::minus, ex::mult, ex::div, ex::monmin,
                 ex::c_func, ex::nl>
        node;

    /// The expression as that alternative; null when it is another.
    template <class Alternative>
    const Alternative* as() const {
        return std::get_if<Alternative>(&node);
    }

    bool operator==(const expr& other) const;
};

} // namespace zolt
