/*
 * Turns values, parameters and expressions of the knowledge base into text for the user.
 * value_text converts a single value, and the functions for argument lists, current values and
 * expression lists build on it. A parameter without a value is written by expr_list_text between
 * two marks, and marked_param_name gets the name back from between the same marks.
 */
#include "store/value_texts.h"

#include "platform/rt/utility.h"

namespace zolt {
namespace {

// The blanks belong to the marks. A parameter oil without a value is written as " ..oil.. ", and
// marked_param_name searches for exactly these characters.
constexpr std::string_view opening_mark = " ..";
constexpr std::string_view closing_mark = ".. ";

} // namespace

std::string value_text(const config_facts& config, const kb_value& value) {
    // The keys are indexed by the number of the truth value, so they must stay in the order of its
    // enumerators, and a further enumerator needs a key here.
    static constexpr std::array<msg_key, 4> truth_keys{"true", "false", "unknown", "unsolveable"};
    return std::visit(
        overloaded{
            [&](truth held) { return config.msg_text(truth_keys[static_cast<std::size_t>(held)]); },
            [](std::int16_t held) { return std::to_string(held); },
            [](double held) { return rt_short_real_text(held); },
            [](const std::string& held) { return held; },
        },
        value);
}

std::string args_text(const config_facts& config, std::span<const kb_value> values) {
    std::string text;
    // The first value is known by its address, so it gets no comma: 1 and 2 give "1,2", and an
    // empty span gives an empty text.
    for (const kb_value& value : values)
        text += (&value == values.data() ? "" : ",") + value_text(config, value);
    return text;
}

std::string param_value_text(const kb_facts& kb, const config_facts& config,
                             std::string_view name) {
    const evalue* found = kb.values.find(name);
    if (!found)
        return " ? ";
    std::string text = value_text(config, found->value);

    const vars* parameter = kb.parameters.find(name);
    const auto* category = parameter ? std::get_if<def::category>(&parameter->definition) : nullptr;
    if (!category)
        return text;
    // A rule gives the option's name in capitals, but two options may differ in nothing else.
    const option_list& options = category->options;
    // The exact spelling is tried first. With options red and RED, the value RED must find the
    // second, which a search that ignores case would miss. A value that matches no option is shown
    // as it is.
    auto chosen = std::ranges::find(options, text, &option::name);
    if (chosen == options.end())
        chosen = std::ranges::find_if(options, [&](const option& candidate) {
            return rt_equal_nocase(candidate.name, text);
        });
    return chosen == options.end() ? text : chosen->text;
}

std::string param_descriptor(const kb_facts& kb, std::string_view name) {
    const vars* parameter = kb.parameters.find(name);
    return parameter && !parameter->descriptor.empty() ? parameter->descriptor : std::string(name);
}

std::string question_text(const kb_facts& kb, const config_facts& config, std::string custom,
                          std::string_view name) {
    if (!custom.empty())
        return custom;
    const vars* parameter = kb.parameters.find(name);
    const std::string& opening = parameter && parameter->type == par_type::fact
                                     ? config.msg_text("cons_isittrue")
                                     : config.msg_text("cons_whatis");
    return rt_format("% %? ", opening, param_descriptor(kb, name));
}

std::optional<std::string> expr_list_text(const kb_facts& kb, const config_facts& config,
                                          std::span<const expr> items) {
    std::string text;
    for (const expr& item : items) {
        if (item.as<ex::nl>()) {
            text += '\n';
        } else if (const auto* literal = item.as<ex::c_str>()) {
            text += literal->value;
        } else if (const auto* reference = item.as<ex::c_var>()) {
            if (const evalue* found = kb.values.find(reference->name))
                text += value_text(config, found->value);
            else
                text.append(opening_mark).append(reference->name).append(closing_mark);
        } else {
            // One item of another kind discards the text gathered so far. An empty list is no
            // failure and gives an empty text.
            return std::nullopt;
        }
    }
    return text;
}

std::optional<std::string> marked_param_name(std::string_view text) {
    // The parser trims a picture name, and with it the blanks of a mark that stands alone.
    const std::string padded = rt_format(" % ", text);
    const std::size_t opening = padded.find(opening_mark);
    if (opening == std::string::npos)
        return std::nullopt;
    const std::size_t first = opening + opening_mark.size();
    // The search starts behind the opening mark, so that the dots of "..." cannot serve both
    // marks. For "..oil.." the padded text has its opening at 0, the name from 3 and the closing
    // at 6, which gives "oil".
    const std::size_t closing = padded.find(closing_mark, first);
    if (closing == std::string::npos)
        return std::nullopt;
    return padded.substr(first, closing - first);
}

} // namespace zolt
