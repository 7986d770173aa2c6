#pragma once

#include "engine/numbers.h"
#include "store/knowledge.h"

namespace zolt {

/// The values that a built-in is called with. A knowledge base need not have been checked, so each
/// built-in looks at them itself. An accessor fails for a value of another kind or a missing one.
class call_arguments {
public:
    explicit call_arguments(std::span<const kb_value> values) : values_(values) {}

    std::size_t size() const { return values_.size(); }

    /// Exactly that alternative; null for another.
    template <class Kind>
    const Kind* as(std::size_t index) const {
        return index < size() ? std::get_if<Kind>(&values_[index]) : nullptr;
    }
    const std::string* text(std::size_t index) const { return as<std::string>(index); }

    std::optional<double> real(std::size_t index) const {
        return index < size() ? value_to_real(values_[index]) : std::nullopt;
    }
    std::optional<std::int16_t> integer(std::size_t index) const {
        return index < size() ? value_to_integer(values_[index]) : std::nullopt;
    }

    /// Shows the heading and the call with these values.
    void report_illegal(const knowledge& store, msg_key heading, std::string_view name) const;

private:
    std::span<const kb_value> values_;
};

} // namespace zolt
