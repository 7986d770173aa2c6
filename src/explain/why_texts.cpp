#include "explain/why_texts.h"

#include "explain/expr_printer.h"
#include "store/value_texts.h"

namespace zolt {
namespace {

const paragraph* find_paragraph(const kb_facts& kb, std::string_view section, stmt_no number) {
    const auto paragraphs = kb.paragraphs_of(section);
    const auto found = std::ranges::find(paragraphs, number, &paragraph::number);
    return found == paragraphs.end() ? nullptr : &*found;
}

bool is_unconditional(const paragraph& statement) {
    const auto* constant = statement.condition.as<ex::c_bool>();
    return constant && constant->value == truth::true_;
}

/// Words a goal or a statement; one without a sentence gives the empty text.
class sentence_of {
public:
    /// `entered` is the section of the statement that runs further in, if any. A `do_section_of`
    /// statement around it has entered that section, since a question is asked inside a section
    /// only while one of its statements runs.
    sentence_of(const knowledge& store, const kb_name* entered)
        : store_(store), entered_(entered) {}

    std::string operator()(const why::cond& goal) const {
        return rt_fill("%%", {words("wrex_cond"), expr_text(store_, goal.condition)});
    }

    std::string operator()(const why::parm& goal) const {
        const vars* parameter = store_.kb.parameters.find(goal.parameter);
        if (parameter && parameter->type == par_type::fact)
            return words("wrex_parml") + param_descriptor(store_.kb, parameter->name);
        return words("wrex_parmn") + param_descriptor(store_.kb, goal.parameter);
    }

    std::string operator()(const why::vol& goal) const {
        return words("wrex_vol") + param_descriptor(store_.kb, goal.parameter);
    }

    std::string operator()(const why::exp& goal) const {
        return rt_fill("%%", {words("wrex_exp"), expr_text(store_, goal.value)});
    }

    std::string operator()(const why::phrase& goal) const { return showing(goal.text); }

    std::string operator()(const why::assign& goal) const {
        return rt_fill("%%%%", {words("wrex_ass1"), goal.parameter, words("wrex_ass2"),
                                expr_text(store_, goal.value)});
    }

    // Worded by the action that runs, so that the sentence is true also after the first.
    std::string operator()(const why::nextnode& goal) const {
        const paragraph* running = find_paragraph(store_.kb, goal.section, goal.paragraph);
        return running && goal.action < running->actions.size()
                   ? std::visit(*this, running->actions[goal.action])
                   : "";
    }

    std::string operator()(const act::display& statement) const { return showing(statement.text); }

    std::string operator()(const act::refer& statement) const {
        return referring(statement.section);
    }

    // Once it has entered a section, the statement is named by that one, which its parameter may no
    // longer name. Before, while its condition is tested, by the one that the value names, if any.
    std::string operator()(const act::refer_par& statement) const {
        const kb_name* name = entered_;
        if (!name) {
            const evalue* chosen = store_.kb.values.find(statement.parameter);
            name = chosen ? std::get_if<std::string>(&chosen->value) : nullptr;
        }
        const section* target = name ? store_.kb.sections.find(*name) : nullptr;
        return target ? referring(target->name) : "";
    }

    std::string operator()(const act::call& statement) const {
        const expr call{ex::c_func{statement.procedure, statement.position, statement.arguments}};
        return rt_fill("%%", {words("wrex_nextcall"), expr_text(store_, call)});
    }

    std::string operator()(const act::quit&) const { return words("wrex_nextquit"); }
    std::string operator()(const act::exit&) const { return words("wrex_nextexit"); }
    std::string operator()(const act::chain&) const { return {}; }
    std::string operator()(const act::assign&) const { return {}; }

private:
    const std::string& words(msg_key key) const { return store_.config.msg_text(key); }

    // Names the section as it is given.
    std::string referring(const kb_name& name) const {
        const section* target = store_.kb.sections.find(name);
        const auto title =
            target ? expr_list_text(store_.kb, store_.config, target->title) : std::nullopt;
        return title ? rt_format("%%(%)", words("wrex_nextrefer"), name, *title) : "";
    }

    std::string showing(const expr_list& text) const {
        return rt_fill("%%", {words("wrex_nextdisplay"), quoted_text(store_, text)});
    }

    const knowledge& store_;
    const kb_name* entered_;
};

/// What had to hold for one step of a trace; nothing for a step that is always taken.
using reason = std::optional<expr>;

bool is_given(const reason& held) {
    return held.has_value();
}

// Up to the first paragraph that exists no longer.
std::vector<reason> reasons_of(const kb_facts& kb, const sect_trace& trace) {
    std::vector<reason> reasons;
    kb_name called;
    for (const sect_trace_item& item : trace) {
        const paragraph* found = find_paragraph(kb, item.section, item.paragraph);
        if (!found)
            break;
        reason held = is_unconditional(*found) ? reason() : found->condition;
        if (item.chosen_by) {
            const expr choice{
                ex::rel{expr{ex::c_var{*item.chosen_by}}, token::eq, expr{ex::c_str{called}}}};
            held = held ? expr{ex::and_{choice, *held}} : choice;
        }
        reasons.push_back(std::move(held));
        called = found->section;
    }
    return reasons;
}

std::string call_reasons(const knowledge& store, std::span<const reason> calls) {
    const auto conditions = std::ranges::count_if(calls, is_given);
    auto left = conditions;
    std::string text;
    for (const reason& call : calls) {
        if (!call) {
            text += '\n';
            continue;
        }
        const std::string condition = expr_text(store, *call);
        text += conditions > 1 && call->as<ex::or_>() ? "(" + condition + ")" : condition;
        if (--left > 0)
            text += store.config.msg_text("and_");
    }
    return text;
}

} // namespace

std::string why_question_text(const knowledge& store, const vars& asked, const why_path& goals) {
    const std::string& objective = asked.type == par_type::fact
                                       ? store.config.msg_text("cons2_whyl")
                                       : store.config.msg_text("cons2_whyn");
    std::string text = "\n" + objective + param_descriptor(store.kb, asked.name);
    const kb_name* entered = nullptr;
    for (const why_item& goal : goals) {
        text += std::visit(sentence_of(store, entered), goal);
        if (const auto* statement = std::get_if<why::nextnode>(&goal))
            entered = &statement->section;
    }
    return text;
}

bool always_applies(const kb_facts& kb, const sect_trace& trace) {
    const std::vector<reason> reasons = reasons_of(kb, trace);
    return reasons.size() == trace.size() && std::ranges::none_of(reasons, is_given);
}

std::string trace_reasons(const knowledge& store, const sect_trace& trace) {
    const std::vector<reason> reasons = reasons_of(store.kb, trace);
    if (reasons.empty())
        return {};
    const config_facts& config = store.config;
    const reason& advice = reasons.front();
    const std::string opening =
        advice ? rt_fill("%%\n", {config.msg_text("cons2_cause_adv"), expr_text(store, *advice)})
               : config.msg_text("cons2_always2");
    return opening + call_reasons(store, std::span(reasons).subspan(1));
}

} // namespace zolt
