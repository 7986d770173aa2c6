/*
 * Carries out what a run shows to the user and lists the goals it has open. Advice that the user
 * stops and a cycle both set `status`, which callers must test through `stop_pending` before they
 * go on.
 */
#include "engine/turn.h"

#include <ranges>

namespace zolt {

why_path turn::open_goals() const {
    why_path path;
    // `pursue` adds the newest goal at the back, but a `why_path` starts with the innermost.
    for (const auto& goal : goals_ | std::views::reverse)
        path.push_back(goal.make(goal.context));
    return path;
}

void turn::show_advice(const advice_parts& parts, advice_mode mode) {
    if (parts.empty())
        return;
    advised = true;
    show_consult_status(state);
    if (state.host.show_advice(parts, mode) == advice_reply::stop)
        status = exit_status::stopped;
}

void turn::report_undefined(msg_key what, std::string_view name) const {
    state.report.error_box(rt_fill(
        "% %\n%", {state.config.msg_text(what), name, state.config.msg_text("cons_inferfail")}));
}

void turn::report_cycle() {
    // `nest` can arrive here twice, for the depth and then for the stack. The first stop stands,
    // so the user sees one box.
    if (stop_pending())
        return;
    status = exit_status::stopped;
    // The kind with more open levels is blamed; a tie counts as parameters.
    if (sections_ > parameters_)
        state.report.error_box_key("chck_csect");
    else
        state.report.error_box_key("chck_cparm");
}

void show_consult_status(const engine_state& state) {
    state.host.set_status_right(
        state.config.msg_format("stline", state.facts.section, state.facts.cur_vid.value_or("")));
}

} // namespace zolt
