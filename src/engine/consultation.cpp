/*
 * Drives a consultation as repeated runs from the start section. A run that needs an answer ends
 * with a question pending; the answer becomes a value in the knowledge base, and the caller then
 * starts the next run. A chain starts another run in the same loop, with the values cleared or
 * another knowledge base loaded. What if removes an answer and the values derived by rules before
 * everything runs again, while the advice book holds the earlier advice for comparison.
 */
#include "engine/consultation.h"

#include "engine/questions.h"
#include "engine/section_runner.h"
#include "engine/value_finding.h"

namespace zolt {
namespace {

// Chains that neither ask nor advise give the user no chance to stop them. They can count through a
// values file and so come to an end, but not one needs this many rounds.
constexpr int max_silent_chains = 1000;

template <class Source>
bool comes_from(const evalue& value) {
    return std::holds_alternative<Source>(value.source);
}

void show_advice_no_longer_applying(turn& ended) {
    const advice_parts withdrawn = ended.state.advice.take_no_longer_applying();
    if (withdrawn.empty())
        return;
    const config_facts& config = ended.state.config;
    advice_parts notice{{part_kind::text, "\n" + config.msg_text("cons_nolong1")}};
    for (const advice_part& part : withdrawn)
        append_part(notice, part);
    append_part(notice, {part_kind::text, "\n" + config.msg_text("cons_nolong2")});
    ended.show_advice(notice, advice_mode::log);
}

// Fails when the user keeps the knowledge base. One that cannot be loaded leaves none at all.
bool load_chained_kb(engine_state& state, const chain_target& target) {
    // Without a file the rules stay and only the values go, so the same knowledge base starts
    // afresh.
    if (target.written.empty()) {
        state.kb.values.clear();
        return true;
    }
    if (!state.host.offer_to_save_kb())
        return false;
    state.kb.clear_kb_facts();
    state.kb.kb_modified = false;
    if (!state.host.load_chained_kb(target.path))
        report_chain_file(state, target.written);
    return true;
}

// Says why not, if the value cannot be changed.
bool check_changeable(const knowledge& store, const evalue& value) {
    // A question counts as ready to be asked only if its text needs nothing derived: constants,
    // line breaks and parameters that already have values.
    const auto has_value = [&](const expr& part) {
        const auto* reference = part.as<ex::c_var>();
        return reference ? store.kb.values.find(reference->name) != nullptr
                         : part.as<ex::c_str>() || part.as<ex::nl>();
    };
    const vars* parameter = store.kb.parameters.find(value.name);
    if (comes_from<source::alien>(value))
        store.report.error_box_key("alien_val");
    else if (!parameter || !std::ranges::all_of(parameter->question, has_value))
        store.report.error_box_key("si_notinst");
    else if (!comes_from<source::question>(value))
        store.report.error_box_key("quest_only");
    else
        return true;
    return false;
}

} // namespace

void consultation::consult(consult_mode mode) {
    reset_for_mode(mode);
    for (int silent_chains = 0;;) {
        state_.kb.checkstatus = check_status::nill;
        turn run(state_);
        section_runner(run).run_start();
        stopped_ = run.stop_pending();
        if (run.status == exit_status::question)
            return;

        drop_question();
        // A stopped run may not have come to the statements that would repeat the earlier advice,
        // so that stays held for a later run.
        if (run.status != exit_status::stopped)
            show_advice_no_longer_applying(run);
        if (run.status != exit_status::chain)
            return;

        // The 1000th silent chain in a row is still carried out; the 1001st is reported. A run
        // that advised sets the count back to 0.
        silent_chains = run.advised ? 0 : silent_chains + 1;
        if (silent_chains > max_silent_chains) {
            state_.report.error_box_key("chck_csect");
            return;
        }
        if (!load_chained_kb(state_, run.chain))
            return;
        reset_for_mode(consult_mode::nill);
    }
}

void consultation::reset_for_mode(consult_mode mode) {
    if (mode == consult_mode::change)
        return;
    state_.facts = {};
    // The pending question is kept here: what_if_change may just have opened it for the changed
    // parameter, and consult drops it if the run ends without asking.
    if (mode == consult_mode::pmt_change) {
        state_.advice.start_what_if();
        // The statements run again, and must find what they found the first time.
        state_.kb.values.remove_if(comes_from<source::assign>);
    } else {
        state_.advice = {};
        drop_question();
    }
}

bool consultation::answer_boolean(truth answer) {
    return store_answer(boolean_answer(state_, answer));
}

bool consultation::answer_category(std::size_t index) {
    return store_answer(option_answer(state_, index));
}

bool consultation::answer_typed(std::string_view text) {
    return store_answer(typed_answer(state_, text));
}

bool consultation::store_answer(std::optional<kb_value> answer) {
    if (!answer || !state_.pending)
        return false;
    // The parameter's name is read from the pending question, so this must come before the reset.
    state_.kb.values.add_back({state_.pending->parameter, std::move(*answer), source::question{}});
    state_.pending.reset();
    state_.facts.cur_vid.reset();
    return true;
}

void consultation::drop_question() {
    if (std::exchange(state_.pending, std::nullopt))
        state_.host.close_question_dialog();
}

void consultation::what_if(std::string_view parameter) {
    drop_question();
    const evalue* value = state_.kb.values.find(parameter);
    // The name is copied because the removal destroys the value that holds it.
    if (value && check_changeable(state_, *value))
        what_if_change(kb_name(value->name));
    consult(consult_mode::pmt_change);
}

void consultation::what_if_change(const kb_name& parameter) {
    fact_table<evalue>& values = state_.kb.values;
    values.remove(parameter);
    values.remove_if(comes_from<source::rule>);
    // After a run that was cut short the question is not asked ahead of time; it is left to the
    // run that follows.
    if (stopped_)
        return;

    turn run(state_);
    const auto goal = run.pursue([&] { return why::vol{parameter}; });
    // What counts is the question that this may open, not the value. The goal must live until
    // then, as it says why the question is asked.
    std::ignore = find_value(run, parameter);
    // What was derived just now may rest on assignments that the next run does not make.
    values.remove_if(comes_from<source::rule>);
}

void consultation::show_last_advice() {
    turn(state_).show_advice(state_.advice.last_advice(), advice_mode::nolog);
}

void consultation::clear_consultation() {
    state_.kb.values.clear();
    state_.kb.checkstatus = check_status::nill;
    stopped_ = false;
    // This mode also closes a pending question's dialog and empties the advice book.
    reset_for_mode(consult_mode::nill);
}

} // namespace zolt
