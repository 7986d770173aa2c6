/*
 * Runs the sections of a knowledge base, resuming where earlier runs stopped. run_section walks
 * the paragraphs of a section, evaluates conditions through record_condition and hands the
 * statements to run_actions, which picks an exec_action overload for each; the refer statements
 * lead back into run_section. Progress is kept in state_.facts.records, while the chain of callers
 * is made of place objects on the call stack.
 */
#include "engine/section_runner.h"

#include "checker/type_tests.h"
#include "engine/actions.h"
#include "engine/evaluator.h"
#include "engine/value_finding.h"
#include "language/builtins.h"
#include "platform/rt/path.h"

namespace zolt {
namespace {

std::optional<std::string> find_chain_file(const knowledge& store, std::string file) {
    const std::string& extension = store.config.msg_text("main_fileext");
    // Without a backslash rfind gives npos, and adding 1 wraps to 0, so the whole string is the
    // name. A dot in a directory is thus never taken for an extension.
    const std::size_t name = file.rfind('\\') + 1;
    if (!rt_equal_nocase(rt_path_extension(file.substr(name)), extension))
        file = file.substr(0, name) + rt_path_with_extension(file.substr(name), extension);
    return store.kb.find_file(file);
}

} // namespace

void section_runner::run_start() {
    run_section(kb_name(start_section), nullptr);
}

void section_runner::run_section(const kb_name& name, const place* caller) {
    const auto level = run_.nest(nesting::section);
    if (run_.stop_pending())
        return;
    if (!state_.kb.sections.find(name)) {
        run_.report_undefined("chck_sectudef", name);
        return;
    }

    // This reference, and the record pointers taken from it, survive nested calls: an
    // unordered_map does not move its elements when it grows, and resizing a vector to the size it
    // has leaves it alone.
    std::vector<paragraph_record>& records = records_of(name, caller);
    place here{caller, name};
    for (const paragraph& next : state_.kb.paragraphs_of(name)) {
        // A hand-made file can hold a number twice, or leave one out and so end the section.
        if (next.number <= here.paragraph)
            continue;
        // Numbers 1, 2, 2, 4 run paragraphs 1 and 2, skip the second 2 and stop at 4. Without
        // gaps, paragraph n uses record n - 1, which stays in bounds.
        if (next.number > here.paragraph + 1)
            break;
        if (here.paragraph == 0)
            state_.facts.section = name;
        paragraph_record& record = records[static_cast<std::size_t>(here.paragraph++)];
        here.record = &record;
        if (!record.applies && !record_condition(here, next.condition))
            break;
        if (record.applies != true)
            continue;
        const paragraph_end end = run_actions(here, next.actions);
        // The advice is closed after each attempt, failed ones included, until the paragraph has
        // finished; later runs leave it alone.
        if (record.advice && !record.finished)
            state_.advice.close(*record.advice);
        record.finished = end != paragraph_end::failed;
        if (end != paragraph_end::next)
            break;
    }
    // While a stop is pending, the state goes on naming the section where it happened.
    if (caller && !run_.stop_pending())
        state_.facts.section = caller->section;
}

std::vector<paragraph_record>& section_runner::records_of(const kb_name& name,
                                                          const place* caller) {
    // The first section counts as called from its own paragraph 1. When paragraph 2 of A calls A,
    // and that one calls A again from its paragraph 2, both calls have the key A, 2, A and share
    // their records.
    section_call call = caller ? section_call{caller->section, caller->paragraph, name}
                               : section_call{name, 1, name};
    std::vector<paragraph_record>& records = state_.facts.records[std::move(call)];
    // The section may have been edited since the last turn, but never is within one.
    records.resize(state_.kb.paragraphs_of(name).size());
    return records;
}

// A question asked for the condition, or for an action, is asked for the statement.
auto section_runner::pursue_statement(const place& here, std::size_t action) {
    return run_.pursue([&here, action] {
        return why::nextnode{here.section, here.paragraph, action};
    });
}

bool section_runner::record_condition(const place& here, const expr& condition) {
    const auto purpose = pursue_statement(here, 0);
    const auto goal = run_.pursue([&] { return why::cond{condition}; });
    const maybe_value value = eval_expr(run_, condition);
    // Without a value applies stays empty, so the next run evaluates the condition again. Any
    // value but true counts as not applying.
    if (value)
        here.record->applies = is_truth(*value, truth::true_);
    return value.has_value();
}

section_runner::paragraph_end section_runner::run_actions(const place& here,
                                                          const action_list& actions) {
    std::size_t& done = here.record->statements_done;
    while (done < actions.size()) {
        const std::size_t next = done;
        const auto purpose = pursue_statement(here, next);
        const bool completed = std::visit(
            [&](const auto& statement) { return exec_action(here, statement); }, actions[next]);
        // A refer statement completes even when the section it entered has stopped for a question.
        // It must not be counted then, or the next run would pass over the rest of that section.
        if (!completed || run_.stop_pending())
            return paragraph_end::failed;
        // A quit is not counted as done, so a later run meets it again and ends the section here
        // instead of going on to the next paragraph.
        if (std::holds_alternative<act::quit>(actions[next]))
            return paragraph_end::quit;
        // A section that has entered itself shares the record, and may have got further.
        done = std::max(done, next + 1);
    }
    return paragraph_end::next;
}

bool section_runner::exec_action(const place& here, const act::display& statement) {
    const auto parts = render_text_parts(run_, statement.text);
    if (!parts || parts->empty())
        return parts.has_value();

    sect_trace& trace = state_.facts.s_list;
    trace.clear();
    for (const place* step = &here; step; step = step->caller)
        trace.push_back({step->section, step->paragraph,
                         step->chosen_by ? std::optional(*step->chosen_by) : std::nullopt});

    // The count of finished statements has not moved yet, so it is the index of this one.
    state_.advice.add(here.record->advice, here.section, here.paragraph,
                      here.record->statements_done, *parts);
    run_.show_advice(*parts, advice_mode::log);
    return true;
}

bool section_runner::exec_action(const place& here, const act::refer& statement) {
    run_section(statement.section, &here);
    return true;
}

bool section_runner::exec_action(const place& here, const act::refer_par& statement) {
    const maybe_value value = find_value(run_, statement.parameter);
    const auto* section = value ? std::get_if<std::string>(&*value) : nullptr;
    if (!section)
        return false;
    // The copy carries the parameter's name for this call alone. The called place refers to the
    // text inside value, which therefore has to live until run_section returns.
    place calling = here;
    calling.chosen_by = &statement.parameter;
    run_section(*section, &calling);
    return true;
}

bool section_runner::exec_action(const place&, const act::call& statement) {
    // When its argument is just a parameter, clear_value gets the name; evaluating the argument
    // would look for a value instead.
    const kb_name* parameter =
        statement.procedure == "clear_value" ? sole_parameter(statement.arguments) : nullptr;
    const auto values =
        parameter ? std::vector<kb_value>{*parameter} : eval_expr_list(run_, statement.arguments);
    if (values)
        call_action(state_, statement.procedure, *values);
    return values.has_value();
}

bool section_runner::exec_action(const place&, const act::quit&) {
    return true;
}

bool section_runner::exec_action(const place&, const act::exit&) {
    run_.status = exit_status::exit;
    return true;
}

bool section_runner::exec_action(const place&, const act::chain& statement) {
    // A statement without a file name skips the search and still ends as a chain. A file that is
    // not found is reported and ends the run as an exit.
    const auto path = statement.file.empty() ? "" : find_chain_file(state_, statement.file);
    if (path)
        run_.chain = {statement.file, *path};
    else
        report_chain_file(state_, statement.file);
    run_.status = path ? exit_status::chain : exit_status::exit;
    return true;
}

bool section_runner::exec_action(const place& here, const act::assign& statement) {
    const auto goal = run_.pursue([&] {
        return why::assign{statement.parameter, statement.value};
    });
    maybe_value value = eval_expr(run_, statement.value);
    if (!value || !check_value_type(state_, statement.parameter, *value))
        return false;
    // The value is stored only after the type check, under the name as the parameter declares it
    // and not as the statement writes it.
    state_.kb.values.add_back({state_.kb.parameters.find(statement.parameter)->name,
                               std::move(*value), source::assign{here.section}});
    return true;
}

void report_chain_file(const knowledge& store, std::string_view written) {
    store.report.error_box(rt_format("\n% (%)", store.config.msg_text("main_errfn2"), written));
}

} // namespace zolt
