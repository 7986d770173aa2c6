#pragma once

// Saved-facts text: the form of every file of facts, one term on each line.
//
// A type is described once, and the description drives both the writer and the reader:
//
//     struct option {
//         std::string name;
//         std::string text;
//         static constexpr auto term = rt_record("option", &option::name, &option::text);
//     };
//
// An enumeration, or a record that is declared elsewhere, specialises `rt_term` instead. Integers,
// reals, strings, characters, blocks, vectors, boxes and variants need no description. As an
// alternative of a variant, a bare 16-bit integer, real or string is written int(1), float(0.5) or
// str("a").

#include "platform/rt/boxed.h"
#include "platform/rt/number.h"
#include "platform/rt/term_scanner.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <limits>
#include <tuple>
#include <utility>
#include <variant>

namespace zolt {

/// Describes a record by its name and its fields in order.
template <class... Fields>
struct rt_record {
    constexpr explicit rt_record(std::string_view record_name, Fields... members)
        : name(record_name), fields(members...) {}

    std::string_view name;
    std::tuple<Fields...> fields;
};

/// Describes a struct that is written as its one member.
template <class Field>
struct rt_wrapper {
    constexpr explicit rt_wrapper(Field member) : field(member) {}

    Field field;
};

/// Describes an enumeration by the names of its values from 0 on; "" marks one that has no term.
template <class... Names>
constexpr auto rt_names(Names... names) {
    return std::array<std::string_view, sizeof...(names)>{names...};
}

template <class T>
inline constexpr auto rt_term = T::term;

template <class T>
void rt_write_term(std::string& out, const T& value);

template <class T>
void rt_read_term(rt_term_scanner& in, T& value);

namespace term_detail {

template <class T, template <class...> class Template>
inline constexpr bool is_a = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool is_a<Template<Arguments...>, Template> = true;

/// The name under which a bare value stands among the alternatives of a variant.
template <class T>
inline constexpr std::string_view tag{};
template <>
inline constexpr std::string_view tag<std::int16_t> = "int";
template <>
inline constexpr std::string_view tag<double> = "float";
template <>
inline constexpr std::string_view tag<std::string> = "str";

template <class T>
void write_alternative(std::string& out, const T& value) {
    if constexpr (!tag<T>.empty()) {
        out.append(tag<T>) += '(';
        rt_write_term(out, value);
        out += ')';
    } else if constexpr (std::is_enum_v<T>) {
        out += rt_term<T>.at(static_cast<std::size_t>(value));
    } else {
        out += rt_term<T>.name;
        if constexpr (!std::is_empty_v<T>) {
            char separator = '(';
            const auto write_field = [&](auto field) {
                out += std::exchange(separator, ',');
                rt_write_term(out, value.*field);
            };
            std::apply([&](auto... fields) { (write_field(fields), ...); }, rt_term<T>.fields);
            out += ')';
        }
    }
}

template <class T>
bool goes_by(std::string_view name) {
    if constexpr (!tag<T>.empty())
        return name == tag<T>;
    else if constexpr (std::is_enum_v<T>)
        return !name.empty() && std::ranges::count(rt_term<T>, name) > 0;
    else
        return name == rt_term<T>.name;
}

template <class T>
void read_alternative(rt_term_scanner& in, std::string_view name, T& value) {
    if constexpr (!tag<T>.empty()) {
        in.enter(name);
        rt_read_term(in, value);
        in.leave();
    } else if constexpr (std::is_enum_v<T>) {
        in.skip(name);
        value = static_cast<T>(std::ranges::find(rt_term<T>, name) - rt_term<T>.begin());
    } else if constexpr (std::is_empty_v<T>) {
        in.skip(name);
    } else {
        in.enter(name);
        bool first = true;
        const auto read_field = [&](auto field) {
            if (!std::exchange(first, false))
                in.expect(',', rt_code::field_end_expected);
            rt_read_term(in, value.*field);
        };
        std::apply([&](auto... fields) { (read_field(fields), ...); }, rt_term<T>.fields);
        in.leave();
    }
}

// Through a table, so that the frame of a deeply nested term holds one alternative and not all.
template <class... Alternatives>
void read_variant(rt_term_scanner& in, std::variant<Alternatives...>& value) {
    using variant = std::variant<Alternatives...>;
    using reader = void (*)(rt_term_scanner&, std::string_view, variant&);
    const std::string_view name = in.peek_name();
    std::size_t index = 0;
    if (!((goes_by<Alternatives>(name) || (++index, false)) || ...))
        in.fault(rt_code::unknown_name);
    static constexpr std::array<reader, sizeof...(Alternatives)> readers{
        [](rt_term_scanner& scanner, std::string_view found, variant& target) {
            read_alternative(scanner, found, target.template emplace<Alternatives>());
        }...};
    readers[index](in, name, value);
}

template <class T>
void read_list(rt_term_scanner& in, std::vector<T>& list) {
    in.expect('[', rt_code::bracket_expected);
    if (in.accept(']'))
        return;
    do
        rt_read_term(in, list.emplace_back());
    while (in.accept(','));
    in.expect(']', rt_code::list_end_expected);
}

template <class T>
void read_boxed(rt_term_scanner& in, boxed<T>& box) {
    T value;
    rt_read_term(in, value);
    box = std::move(value);
}

template <class T>
constexpr bool is_wrapper() {
    return is_a<std::remove_const_t<decltype(rt_term<T>)>, rt_wrapper>;
}

} // namespace term_detail

/// Appends one term, without a line end.
template <class T>
void rt_write_term(std::string& out, const T& value) {
    using namespace term_detail;
    if constexpr (std::same_as<T, char32_t>) {
        rt_write_character(out, value);
    } else if constexpr (std::integral<T>) {
        out += std::to_string(value);
    } else if constexpr (std::same_as<T, double>) {
        out += rt_real_text(value);
    } else if constexpr (std::same_as<T, std::string>) {
        rt_write_string(out, value);
    } else if constexpr (std::same_as<T, rt_block>) {
        rt_write_block(out, value);
    } else if constexpr (is_a<T, boxed>) {
        rt_write_term(out, *value);
    } else if constexpr (is_a<T, std::vector>) {
        out += '[';
        for (const auto& element : value) {
            if (&element != value.data())
                out += ',';
            rt_write_term(out, element);
        }
        out += ']';
    } else if constexpr (is_a<T, std::variant>) {
        std::visit([&](const auto& held) { write_alternative(out, held); }, value);
    } else if constexpr (is_wrapper<T>()) {
        rt_write_term(out, value.*rt_term<T>.field);
    } else {
        write_alternative(out, value);
    }
}

/// Reads one term into a value that was just made.
template <class T>
void rt_read_term(rt_term_scanner& in, T& value) {
    using namespace term_detail;
    if constexpr (std::same_as<T, char32_t>) {
        value = in.read_character();
    } else if constexpr (std::integral<T>) {
        using limits = std::numeric_limits<T>;
        value = static_cast<T>(in.read_integer(limits::min(), limits::max()));
    } else if constexpr (std::same_as<T, double>) {
        value = in.read_real();
    } else if constexpr (std::same_as<T, std::string>) {
        value = in.read_string();
    } else if constexpr (std::same_as<T, rt_block>) {
        value = in.read_block();
    } else if constexpr (is_a<T, boxed>) {
        read_boxed(in, value);
    } else if constexpr (is_a<T, std::vector>) {
        read_list(in, value);
    } else if constexpr (is_a<T, std::variant>) {
        read_variant(in, value);
    } else if constexpr (is_wrapper<T>()) {
        rt_read_term(in, value.*rt_term<T>.field);
    } else {
        const std::string_view name = in.peek_name();
        if (!goes_by<T>(name))
            in.fault(rt_code::unknown_name);
        read_alternative(in, name, value);
    }
}

/// Reads the one fact of the current line, before it is handed on.
template <class Fact>
void rt_read_fact(rt_term_scanner& in, Fact& fact) {
    rt_read_term(in, fact);
    in.end_line();
}

/// Appends one fact as a line.
template <class Fact>
void rt_write_fact(std::string& out, const Fact& fact) {
    rt_write_term(out, fact);
    out += '\n';
}

/// The text of a whole database.
template <class Fact>
std::string rt_db_save(const std::vector<Fact>& facts) {
    std::string text;
    for (const Fact& fact : facts)
        rt_write_fact(text, fact);
    return text;
}

/// Hands `add` each fact of a text from `rt_read_text`, in order. A line that is no fact raises
/// `rt_error` with its position, after the facts before it were handed over.
template <class Fact, class Add>
void rt_db_load(std::string_view text, Add add) {
    for (rt_term_scanner in(text); in.next_line();) {
        Fact fact{};
        rt_read_fact(in, fact);
        add(std::move(fact));
    }
}

} // namespace zolt
