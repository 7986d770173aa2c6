// Whatever part of a text parses can be consulted, answered and changed with What if; a question
// dialog is open exactly while its question waits; no value is ever stored without a parameter.

#include "language/parser.h"
#include "support/kb_text.h"
#include "support/scripted_host.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace zolt;

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

// A knowledge base may show boxes or advice for ever; a user would not sit through them.
struct user_gives_up {};

/// Touches no file, and takes each decision from the input so that a run can be repeated.
class fuzz_host : public test::scripted_host {
public:
    std::minstd_rand choices;

    void info_box(std::string_view, std::string_view) override { count_window(); }
    bool load_chained_kb(const std::string&) override { return false; }
    std::string read_file(const std::string&) override { throw rt_error(rt_code::file_not_found); }
    void write_file(const std::string&, std::string_view) override {}

    void act() {
        windows_ = 0;
        const auto candidates = engine.what_if_candidates();
        if (choices() % 8 == 0 || !dialog) {
            if (candidates.empty() || choices() % 4 == 0)
                engine.consult(consult_mode::change);
            else
                engine.what_if(candidates[choices() % candidates.size()]);
        } else if (answer(*dialog)) {
            finish_question();
        }
        require(dialog ? engine.get_cur_vid() == dialog->parameter : !answers_are_taken());
    }

private:
    bool answer(const question& asked) {
        static constexpr std::array texts{"0", "1", "-32768", "2.5", "1e308", "", "start", "été"};
        if (asked.kind == question_kind::boolean)
            return engine.answer_boolean(static_cast<truth>(choices() % 3));
        if (asked.kind == question_kind::listbox)
            return engine.answer_category(choices() % (asked.options.size() + 2));
        return engine.answer_typed(texts.at(choices() % texts.size()));
    }

    bool answers_are_taken() {
        return engine.answer_boolean(truth::true_) || engine.answer_category(1) ||
               engine.answer_typed("1");
    }

    bool presses(std::string_view) override {
        count_window();
        return choices() % 16 == 0;
    }

    void count_window() {
        shown.clear();
        if (++windows_ > 200)
            throw user_gives_up();
    }

    int windows_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Loading the configuration table would take most of each run.
    static fuzz_host host;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    host.engine.clear_consultation();
    host.kb = {};
    host.shown.clear();
    host.choices.seed(std::hash<std::string_view>()(input));

    for (const auto text : test::object_texts(input)) {
        if (const auto kind = declared_kind(host.config, text))
            std::ignore = parse_object(host.kb, host.config, *kind, std::string(text));
    }
    try {
        for (int step = 0; step < 16; ++step)
            host.act();
        host.engine.show_last_advice();
    } catch (const user_gives_up&) {
    }

    for (const evalue& stored : host.kb.values) {
        const auto* real = std::get_if<double>(&stored.value);
        require(!stored.name.empty() && (!real || std::isfinite(*real)));
    }
    return 0;
}
