/*
 * Plays a written consultation against the engine and gives back a transcript to compare with the
 * script. `play` cuts the script into trimmed lines and carries out those that begin with the
 * prompt, while the commands and the windows they open add their lines to `shown`. Lines without
 * the prompt are only expectations and are skipped. While a window is open, `presses` may read
 * ahead in the script and move `next_`, so that `play` does not repeat what was done there.
 */
#include "support/transcript.h"

#include "platform/rt/utility.h"
#include "store/strings.h"
#include "store/value_texts.h"
#include "support/kb_text.h"

#include <sstream>

namespace zolt::test {
namespace {

constexpr std::string_view prompt = "> ";

std::vector<std::string> lines_of(std::string_view script) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(script)};
    for (std::string line; std::getline(in, line);) {
        // Blank lines are dropped here, so that an index into `script_` can be compared with one
        // into `shown`.
        if (line = trim_blanks(line); !line.empty())
            lines.push_back(line);
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(line) += '\n';
    return text;
}

std::string source_text(const value_source& origin) {
    // There is no catch-all case, so a new kind of source does not compile until it has its words
    // here.
    return std::visit(
        overloaded{
            [](const source::question&) { return std::string("answered"); },
            [](const source::rule& rule) { return rt_format("rule %", rule.number); },
            [](const source::assign& in) { return rt_format("assigned in %", in.section); },
            [](const source::alien&) { return std::string("alien"); },
        },
        origin);
}

} // namespace

transcript::transcript(std::string_view knowledge_base) {
    define_all(*this, knowledge_base);
    // The commands capture `this`, so a copied transcript would still drive the original.
    commands["begin"] = [this](auto&) {
        engine.clear_consultation();
        engine.consult(consult_mode::nill);
    };
    commands["continue"] = [this](auto&) { engine.consult(consult_mode::change); };
    commands["last advice"] = [this](auto&) { engine.show_last_advice(); };
    commands["what if"] = [this](auto& parameter) { engine.what_if(parameter); };
    commands["answer"] = [this](auto& text) { answer(text); };
    commands["stop"] = [this](auto&) { dialog.reset(); };
    commands["values"] = [this](auto&) { show_values(); };
    commands["define"] = [this](auto& text) { define_all(*this, text); };
}

std::string transcript::play(std::string_view script) {
    script_ = lines_of(script);
    shown.clear();
    // `next_` moves on before the line is carried out, because `presses` may set it further during
    // that call.
    for (next_ = 0; next_ < script_.size();) {
        if (const std::string& line = script_[next_++]; line.starts_with(prompt))
            carry_out(line);
    }
    return joined(shown);
}

std::string transcript::as_written(std::string_view script) {
    return joined(lines_of(script));
}

bool transcript::presses(std::string_view button) {
    // As long as all has gone as written, the script goes on where the transcript ends.
    while (shown.size() >= next_ && shown.size() < script_.size() &&
           script_[shown.size()].starts_with("> press ")) {
        const std::string& line = script_[shown.size()];
        // Marks the line as used, whether it is the button asked about or another press.
        next_ = shown.size() + 1;
        if (line == rt_format("> press %", button)) {
            shown.push_back(line);
            return true;
        }
        carry_out(line);
    }
    return false;
}

void transcript::carry_out(const std::string& line) {
    shown.push_back(line);
    const std::string said = line.substr(prompt.size());
    // From the end, so that "why not" is tried before "why".
    for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
        // The added blanks make only whole words match. "answer Yes" passes on "Yes", and "begin"
        // passes on an empty text.
        if ((said + ' ').starts_with(command->first + ' '))
            return command->second(said.substr(std::min(said.size(), command->first.size() + 1)));
    }
    show("no such command here", said);
}

void transcript::answer(const std::string& text) {
    if (!dialog)
        return show("no question is open for", text);

    static const std::vector<std::string> buttons{"Yes", "No", "Unknown"};
    const question_kind kind = dialog->kind;
    const auto& choices = kind == question_kind::boolean ? buttons : dialog->options;
    // The index equals `choices.size()` when the text is not among the choices. A typed answer
    // does not use it.
    const auto chosen =
        static_cast<std::size_t>(std::ranges::find(choices, text) - choices.begin());

    bool accepted = false;
    if (kind == question_kind::edit)
        accepted = engine.answer_typed(text);
    else if (chosen == choices.size())
        show("no such choice", text);
    else if (kind == question_kind::listbox)
        accepted = engine.answer_category(chosen + 1);
    else
        accepted = engine.answer_boolean(static_cast<truth>(chosen));
    // A refused answer leaves the question open, so the script can answer again.
    if (accepted)
        finish_question();
}

void transcript::show_values() {
    for (const evalue& each : kb.values) {
        show("value", rt_format("% = % (%)", each.name, trim_blanks(value_text(config, each.value)),
                                source_text(each.source)));
    }
}

} // namespace zolt::test
