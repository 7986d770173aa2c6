#pragma once

#include "store/strings.h"

#include <cstdint>
#include <string>
#include <variant>

namespace zolt {

/// The name of a parameter, section, function or procedure. Those of parameters and sections are
/// compared without regard to letter case.
using kb_name = std::string;

/// `unsolveable` is no truth value but the result of a rule that does not apply.
enum class truth : std::uint8_t { true_, false_, unknown, unsolveable };

using kb_value = std::variant<truth, std::int16_t, double, std::string>;

/// How a text value holds a line break, as a text rule writes it.
inline constexpr std::string_view value_line_break = "\r\n";

/// A text as a value holds it. A line break that comes as a line feed alone, as a string constant,
/// a typed answer and the values files of older versions have it, is the same break, and so the
/// same text.
inline std::string text_value(std::string_view text) {
    return with_line_breaks(text, value_line_break);
}

/// A text as it leaves for another program of the desktop, which breaks a line with a line feed
/// alone.
inline std::string outside_text(std::string_view text) {
    return with_line_breaks(text, "\n");
}

/// How a parameter got its value.
namespace source {

struct question {
    bool operator==(const question&) const = default;
};

struct rule {
    std::int32_t number = 0; ///< Counted from 1.
    bool operator==(const rule&) const = default;
};

struct assign {
    kb_name section;
    bool operator==(const assign&) const = default;
};

/// Read from the values file of another knowledge base.
struct alien {
    bool operator==(const alien&) const = default;
};

} // namespace source

using value_source = std::variant<source::question, source::rule, source::assign, source::alien>;

/// The value of one parameter in the current consultation.
struct evalue {
    kb_name name;
    kb_value value;
    value_source source;

    bool operator==(const evalue&) const = default;
};

} // namespace zolt
