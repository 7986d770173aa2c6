#pragma once

#include "engine/consult_facts.h"

namespace zolt {

enum class consult_mode {
    nill,       ///< A new consultation. The values stay: Begin calls `clear_consultation` first.
    change,     ///< Go on, after an answer or with Continue.
    pmt_change, ///< Do everything again, after What if.
};

/// Runs consultations against the knowledge base. It opens no window and never waits for an answer:
/// a run that needs one has the host open the question, and ends.
class consultation {
public:
    /// The host is not used before the first operation, so it may still be under construction.
    consultation(knowledge store, consultation_host& host) : state_{store, host} {}

    /// Runs from section "start" until a question is open or the consultation has ended. A question
    /// dialog that this run has no use for is closed.
    void consult(consult_mode mode);

    /// The answer entries, one for each kind of dialog. An accepted answer is logged and stored for
    /// the parameter that was asked; the caller then closes the dialog and calls `consult` with
    /// `change`. They fail when no such question waits or the answer is refused, which the user has
    /// then been told; the dialog stays open.
    [[nodiscard]] bool answer_boolean(truth answer);
    [[nodiscard]] bool answer_category(std::size_t index); ///< Counted from 1.
    [[nodiscard]] bool answer_typed(std::string_view text);

    /// Forgets the answer for a parameter, or says why it cannot; then consults with `pmt_change`.
    void what_if(std::string_view parameter);

    /// Shows all advice of the consultation in one window, without logging it.
    void show_last_advice();

    /// Forgets the values, the check status and the run, and closes the question dialog.
    void clear_consultation();

    /// The parameter that is being asked or, after a run that asked nothing, the one whose value
    /// was looked for last. Fails before the first run and between an answer and the next run.
    [[nodiscard]] const std::optional<kb_name>& get_cur_vid() const { return state_.facts.cur_vid; }

    /// Why the last question was asked.
    const why_path& get_p_list() const { return state_.facts.p_list; }

    /// Why the last advice was given; empty before the first.
    const sect_trace& get_s_list() const { return state_.facts.s_list; }

private:
    void reset_for_mode(consult_mode mode);
    void what_if_change(const kb_name& parameter);
    bool store_answer(std::optional<kb_value> answer);
    void drop_question();

    engine_state state_;

    /// The last run was cut short: by a question, by `exit` or by the user.
    bool stopped_ = false;
};

} // namespace zolt
