/*
 * Opens a dialog for a parameter's question and later turns the user's answer into a value. The
 * two halves meet in state.pending: open_question stores there what is expected, and the three
 * answer functions check it through waiting before they accept anything. dialog_kind serves both
 * sides, so a question and its answer agree on the dialog. The answer functions leave the pending
 * question in place.
 */
#include "engine/questions.h"

#include "engine/evaluator.h"
#include "store/strings.h"
#include "store/value_texts.h"

namespace zolt {
namespace {

void log_line(const engine_state& state, dialog_line kind, std::string_view text) {
    const std::string& speaker = kind == dialog_line::question ? state.config.msg_text("sys_name")
                                                               : state.config.msg_text("usr_name");
    state.host.log_question_answer(kind, rt_format("%: %", speaker, text));
}

pending_question expected_answer(const vars& parameter) {
    const par_def& definition = parameter.definition;
    if (const auto* number = std::get_if<def::number>(&definition))
        return {parameter.name, answer_type::number, {}, number->range};
    if (const auto* category = std::get_if<def::category>(&definition))
        return {parameter.name, answer_type::category_option, category->options};
    if (std::holds_alternative<def::phrase>(definition))
        return {parameter.name, answer_type::text};
    // What is left takes a truth value: chosen from a list if the definition has options of its
    // own, otherwise given directly.
    if (const option_list* options = options_of(definition))
        return {parameter.name, answer_type::boolean_option, *options};
    return {parameter.name, answer_type::boolean};
}

question_kind dialog_kind(answer_type type) {
    if (type == answer_type::boolean)
        return question_kind::boolean;
    return type == answer_type::number || type == answer_type::text ? question_kind::edit
                                                                    : question_kind::listbox;
}

// Null unless a question waits in a dialog of that kind.
const pending_question* waiting(const engine_state& state, question_kind kind) {
    return state.pending && dialog_kind(state.pending->type) == kind ? &*state.pending : nullptr;
}

// A picture can be named by the value of a parameter.
std::string resolve_picture_name(const kb_facts& kb, const std::string& picture) {
    // The text is used as written when it is not marked, when the parameter has no stored value,
    // or when that value is not text.
    const auto marked = marked_param_name(picture);
    const evalue* stored = marked ? kb.values.find(*marked) : nullptr;
    const auto* name = stored ? std::get_if<std::string>(&stored->value) : nullptr;
    return name ? *name : picture;
}

void open_question(turn& run, const vars& parameter, std::string_view own_text) {
    engine_state& state = run.state;
    pending_question expected = expected_answer(parameter);
    question asked{
        .parameter = parameter.name,
        .kind = dialog_kind(expected.type),
        .text = question_text(state.kb, state.config, trim_blanks(own_text), parameter.name),
        .picture = resolve_picture_name(state.kb, parameter.picture),
    };
    // The user sees the text of an option, while its name stays in the pending question for
    // option_answer. The copy must be made before expected is moved away below.
    for (const option& offered : expected.options)
        asked.options.push_back(offered.text);

    log_line(state, dialog_line::question, asked.text);
    if (asked.kind == question_kind::listbox) {
        std::string list;
        rt_write_term(list, asked.options);
        state.host.log_question_answer(dialog_line::question, list);
    }

    // The state is filled in before the host is called, so an answer given while the dialog opens
    // would already find its question waiting.
    state.pending = std::move(expected);
    state.facts.cur_vid = parameter.name;
    state.facts.p_list = run.open_goals();
    run.status = exit_status::question;
    state.host.open_question_dialog(asked);
    show_consult_status(state);
}

maybe_value text_to_bool(const config_facts& config, std::string_view text) {
    for (const auto& [keyword, value] :
         {std::pair(token::true_, truth::true_), std::pair(token::false_, truth::false_),
          std::pair(token::unknown, truth::unknown)}) {
        if (rt_equal_nocase(text, config.token_text(keyword)))
            return value;
    }
    return std::nullopt;
}

maybe_value number_from_text(const reports& report, std::string_view text) {
    // The integer is tried first, so that 12 is kept as an integer and not as the real 12.0.
    if (const auto integer = rt_text_to_integer(text))
        return *integer;
    if (const auto real = rt_text_to_real(text))
        return *real;
    report.error_box_key("answ_intg_err");
    return std::nullopt;
}

bool range_check(const knowledge& store, const kb_value& number, const legal_range& range) {
    const auto low = value_to_real(range.low);
    const auto high = value_to_real(range.high);
    // Both ends are legal: from 1 to 10, 10 passes and 10.5 does not. The ends are tested for
    // presence because an empty optional compares less than any number, so a missing low end would
    // otherwise set no limit.
    if (low && high && low <= value_to_real(number) && value_to_real(number) <= high)
        return true;
    const config_facts& config = store.config;
    store.report.msg_box(
        rt_fill("% % % %", {config.msg_text("cons_within"), value_text(config, range.low),
                            config.msg_text("cons_to"), value_text(config, range.high)}));
    return false;
}

} // namespace

void ask_question(turn& run, const vars& parameter) {
    if (const auto text = render_text(run, parameter.question, text_form::display))
        open_question(run, parameter, *text);
}

maybe_value boolean_answer(const engine_state& state, truth answer) {
    // Indexed by the truth value, so the order must follow that of the enumerators. An unsolveable
    // answer has no entry here and is refused before the lookup.
    static constexpr std::array<msg_key, 3> keys{"aux_yes", "aux_no", "aux_unknown"};
    if (!waiting(state, question_kind::boolean) || answer == truth::unsolveable)
        return std::nullopt;
    log_line(state, dialog_line::answer,
             state.config.msg_text(keys[static_cast<std::size_t>(answer)]));
    return answer;
}

maybe_value option_answer(const engine_state& state, std::size_t index) {
    const pending_question* asked = waiting(state, question_kind::listbox);
    // The index counts from 1. Zero is refused before the subtraction below, which would wrap
    // round in an unsigned type.
    if (!asked || index < 1 || index > asked->options.size())
        return std::nullopt;
    const option& chosen = asked->options[index - 1];
    log_line(state, dialog_line::answer, chosen.text);
    if (asked->type == answer_type::boolean_option)
        return text_to_bool(state.config, chosen.name);
    return chosen.name;
}

maybe_value typed_answer(const engine_state& state, std::string_view text) {
    const pending_question* asked = waiting(state, question_kind::edit);
    if (!asked)
        return std::nullopt;
    log_line(state, dialog_line::answer, text);
    if (asked->type == answer_type::text)
        return text_value(text);

    const auto* range = std::get_if<legal_range>(&asked->range);
    maybe_value number = number_from_text(state.report, text);
    // Both failures have been reported where they were found. A parameter without a legal range
    // takes any number.
    if (number && range && !range_check(state, *number, *range))
        return std::nullopt;
    return number;
}

} // namespace zolt
