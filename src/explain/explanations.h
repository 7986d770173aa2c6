#pragma once

#include "engine/consultation.h"

namespace zolt {

/// Answers what the user can ask about a consultation. It opens no window itself, and shows nothing
/// when there is nothing to explain.
class explanations {
public:
    /// The information dialog, or the record of a test. It is never given an empty text.
    using display = std::function<void(std::string_view caption, std::string_view text)>;

    explanations(knowledge store, const consultation& engine, display show_info_text)
        : store_(store), engine_(engine), show_info_text_(std::move(show_info_text)) {}

    /// These three concern the parameter that is being asked.
    void explain_question() const;
    void why_question() const;
    void show_current_param() const;

    void why_advice() const;
    void how_value_obtained(std::string_view parameter) const;

private:
    const vars* asked_parameter() const;
    void show(std::string_view caption, std::string_view text) const;

    /// For the texts that grow with the consultation: one that has grown too long is refused.
    void show_assembled(std::string_view caption, std::string_view text) const;

    knowledge store_;
    const consultation& engine_;
    display show_info_text_;
};

} // namespace zolt
