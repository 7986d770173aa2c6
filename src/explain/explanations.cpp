/*
 * Answers the user's questions about a running consultation by reading the engine's state and
 * wording it from the knowledge base. The requests that concern the asked parameter start from
 * `asked_parameter`, and the finished text goes through `show`, which drops an empty one. Texts
 * whose length depends on the course of the consultation take the detour through `show_assembled`.
 */
#include "explain/explanations.h"

#include "explain/expr_printer.h"
#include "explain/how_text.h"
#include "explain/why_texts.h"
#include "store/text_buffer.h"

namespace zolt {

void explanations::explain_question() const {
    const vars* asked = asked_parameter();
    if (!asked)
        return;
    const std::string text = quoted_text(store_, asked->explanation);
    if (text.empty())
        store_.report.msg_box_key("cons2_noexpl");
    else
        show(store_.config.msg_text("cons_explain"), rt_format("\n%\n", text));
}

void explanations::why_question() const {
    const vars* asked = asked_parameter();
    if (!asked)
        return;
    // The text first, then its caption, as for the other explanations.
    const std::string text = why_question_text(store_, *asked, engine_.get_p_list());
    show_assembled(store_.config.msg_text("whyquest"), text);
}

void explanations::show_current_param() const {
    // Null has two causes: no parameter is being asked, which passes in silence, or the engine
    // names one that the knowledge base does not hold, which is reported.
    if (const vars* asked = asked_parameter())
        show(store_.config.msg_format("cons_parmdef", asked->name), asked->source);
    else if (engine_.get_cur_vid())
        store_.report.error_box_key("parmnotfound");
}

void explanations::why_advice() const {
    const sect_trace& trace = engine_.get_s_list();
    // The empty trace is dealt with first, so `always_applies` and `trace_reasons` are given at
    // least one entry.
    if (trace.empty()) {
        store_.report.msg_box_key("cons2_curstartsect");
    } else if (always_applies(store_.kb, trace)) {
        store_.report.msg_box_key("cons2_always");
    } else {
        const std::string text = trace_reasons(store_, trace);
        show_assembled(store_.config.msg_text("whyadv"), text);
    }
}

void explanations::how_value_obtained(std::string_view parameter) const {
    if (const auto text = how_text(store_, parameter))
        show_assembled(store_.config.msg_format("cons_how_parm", parameter), *text);
}

const vars* explanations::asked_parameter() const {
    const std::optional<kb_name>& name = engine_.get_cur_vid();
    return name ? store_.kb.parameters.find(*name) : nullptr;
}

void explanations::show(std::string_view caption, std::string_view text) const {
    if (!text.empty())
        show_info_text_(caption, text);
}

void explanations::show_assembled(std::string_view caption, std::string_view text) const {
    // The buffer serves as the length check: when it gives no text back, nothing is shown.
    text_buffer buffer(store_.report);
    buffer.text_buf_add(text);
    if (const auto whole = buffer.text_buf_take())
        show(caption, *whole);
}

} // namespace zolt
