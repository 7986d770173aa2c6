/*
 * Explains how a parameter got its value: a first line with the name and the value, then a
 * description of the source. The source recorded with the value decides the wording, which is an
 * assigning section, an outside origin, a numbered rule or a question. For a rule, the parameter's
 * definition selects the list, the number selects the rule, and `rule_text` words it. A missing
 * piece at any step travels up as an empty optional, so there is no half explanation.
 */
#include "explain/how_text.h"

#include "explain/expr_printer.h"
#include "platform/rt/utility.h"
#include "store/value_texts.h"

namespace zolt {
namespace {

using maybe_text = std::optional<std::string>;

/// Words one rule of any kind.
class rule_text {
public:
    explicit rule_text(const knowledge& store) : store_(store) {}

    maybe_text operator()(const rule::exp& used) const { return by("cons2_rudtryk", used); }
    maybe_text operator()(const rule::boolexp& used) const { return by("cons2_rudtryk", used); }
    maybe_text operator()(const rule::str& used) const { return by("cons2_rsiexp", used); }
    maybe_text operator()(const rule::opt& used) const { return by("cons2_ropt", used); }
    // Rules of these two kinds have no wording, so `how_text` as a whole fails for a value that
    // came from one.
    maybe_text operator()(const rule::boolmenu&) const { return std::nullopt; }
    maybe_text operator()(const rule::boolfacts&) const { return std::nullopt; }

    // The conclusion comes first: opening and value, a blank, the "cons2_rif" text, then the
    // condition.
    template <class Value>
    maybe_text operator()(const rule::if_<Value>& used) const {
        return rt_fill("% %%", {by("cons2_rfolwrule", used), store_.config.msg_text("cons2_rif"),
                                written(used.condition)});
    }

private:
    template <class Rule>
    std::string by(msg_key opening, const Rule& used) const {
        return rt_fill("%%", {store_.config.msg_text(opening), written(used.value)});
    }

    // These overloads let `by` word any rule value: an expression, a list of text parts, or the
    // name of an option, which is used as it stands.
    std::string written(const expr& value) const { return expr_text(store_, value); }
    std::string written(const expr_list& text) const { return expr_items_text(store_, text); }
    static std::string written(const kb_name& option) { return option; }

    const knowledge& store_;
};

maybe_text how_rule_text(const knowledge& store, const vars& parameter, std::int32_t number) {
    // `number` counts from 1, so 1 reads rules[0], and with three rules both 0 and 4 give nothing.
    // The bounds are checked because the rules may have changed since the value was derived. The
    // type must also agree with the kind of definition that was visited.
    const auto pick = [&](par_type type, const auto& rules) -> maybe_text {
        if (parameter.type != type || number < 1 || number > std::ssize(rules))
            return std::nullopt;
        const auto& used = rules[static_cast<std::size_t>(number) - 1];
        // Some rule types hold their variant in a member `node`, others are the variant
        // themselves.
        if constexpr (requires { used.node; })
            return std::visit(rule_text(store), used.node);
        else
            return std::visit(rule_text(store), used);
    };
    return std::visit(
        overloaded{
            [&](const def::fact& of) { return pick(par_type::fact, rules_of(of)); },
            [&](const def::number& of) { return pick(par_type::number, of.rules); },
            [&](const def::phrase& of) { return pick(par_type::phrase, of.rules); },
            [&](const def::category& of) { return pick(par_type::category, of.rules); },
        },
        parameter.definition);
}

maybe_text how_source_text(const knowledge& store, const evalue& value) {
    const config_facts& config = store.config;
    // These two sources are answered before the parameter is looked up, so such a value can be
    // explained even when the knowledge base has no parameter of its name.
    if (const auto* assigned = std::get_if<source::assign>(&value.source))
        return config.msg_text("cons2_uniassign") + assigned->section;
    if (std::holds_alternative<source::alien>(value.source))
        return config.msg_text("cons2_alien");

    const vars* parameter = store.kb.parameters.find(value.name);
    if (!parameter)
        return std::nullopt;
    if (const auto* derived = std::get_if<source::rule>(&value.source))
        return how_rule_text(store, *parameter, derived->number);
    // Whatever source is left is treated as the user's answer, and the question is quoted.
    return rt_fill("%%", {config.msg_text("cons2_rule1"),
                          question_text(store.kb, config, quoted_text(store, parameter->question),
                                        value.name)});
}

} // namespace

std::optional<std::string> how_text(const knowledge& store, std::string_view name) {
    const evalue* value = store.kb.values.find(name);
    if (!value)
        return std::nullopt;
    // The first line is made before the source, so that missing texts are noticed in their order.
    const config_facts& config = store.config;
    const std::string first_line = rt_fill("% %%%", {config.msg_text("cons_parm"), value->name,
                                                     config.msg_text("cons2_gotvalue"),
                                                     param_value_text(store.kb, config, name)});
    const maybe_text source = how_source_text(store, *value);
    if (!source)
        return std::nullopt;
    // The two parts are joined as they are; any line break between them has to come from the
    // texts.
    return first_line + *source;
}

} // namespace zolt
