#pragma once

#include "support/scripted_host.h"

#include <cstdlib>
#include <random>

namespace zolt::test {

inline void require(bool holds) {
    if (!holds)
        std::abort();
}

// A knowledge base may show boxes or advice for ever; a user would not sit through them.
struct user_gives_up {};

/// Touches no file, and takes each decision from the input so that a run can be repeated.
class fuzz_host : public scripted_host {
public:
    /// Begins again with an empty knowledge base.
    void reset(std::string_view input) {
        engine.clear_consultation();
        kb = {};
        shown.clear();
        choices_.seed(std::hash<std::string_view>()(input));
    }

    /// Consults, answers and changes answers for a while.
    void play() {
        try {
            for (int step = 0; step < 16; ++step)
                act();
            engine.show_last_advice();
        } catch (const user_gives_up&) {
        }
    }

    void info_box(std::string_view, std::string_view) override { count_window(); }
    bool load_chained_kb(const std::string&) override { return false; }
    std::string read_file(const std::string&) override { throw rt_error(rt_code::file_not_found); }
    void write_file(const std::string&, std::string_view) override {}

private:
    void act() {
        windows_ = 0;
        const auto candidates = kb.values.names();
        if (choices_() % 8 == 0 || !dialog) {
            if (candidates.empty() || choices_() % 4 == 0)
                engine.consult(consult_mode::change);
            else
                engine.what_if(candidates[choices_() % candidates.size()]);
        } else if (answer(*dialog)) {
            finish_question();
        }
        require(dialog ? engine.get_cur_vid() == dialog->parameter : !answers_are_taken());
    }

    bool answer(const question& asked) {
        static constexpr std::array texts{"0", "1", "-32768", "2.5", "1e308", "", "start", "été"};
        if (asked.kind == question_kind::boolean)
            return engine.answer_boolean(static_cast<truth>(choices_() % 3));
        if (asked.kind == question_kind::listbox)
            return engine.answer_category(choices_() % (asked.options.size() + 2));
        return engine.answer_typed(texts.at(choices_() % texts.size()));
    }

    bool answers_are_taken() {
        return engine.answer_boolean(truth::true_) || engine.answer_category(1) ||
               engine.answer_typed("1");
    }

    bool presses(std::string_view) override {
        count_window();
        return choices_() % 16 == 0;
    }

    void count_window() {
        shown.clear();
        if (++windows_ > 200)
            throw user_gives_up();
    }

    std::minstd_rand choices_;
    int windows_ = 0;
};

} // namespace zolt::test
