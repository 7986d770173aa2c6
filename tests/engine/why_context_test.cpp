/*
 * Compares the two traces the engine keeps, not what it shows: get_p_list for the goals that are
 * open while a question waits, and get_s_list for the calls that led to the last advice. Each test
 * plays a consultation to a certain point and compares the trace with one put together by hand.
 */
#include "support/transcript.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

TEST(why_context, holds_the_open_goals_innermost_first) {
    transcript session(R"(
section start
if a advice 'A'
if b advice 'B'
assign total := price
parameter a type boolean
parameter b type boolean rules false if not a, true if c.
parameter c type boolean question 'Is ' name ' there?'
parameter name type text
parameter total type number
parameter price type number rules net * 2.
parameter net type number
)");
    consultation& engine = session.engine;
    const auto paragraphs = session.kb.paragraphs_of("start");
    const auto definition = [&](const char* name) { return session.kb.parameters.find(name); };
    // The first rule, false if not a, does not apply once a is Yes, so the second one holds the
    // open condition.
    const auto& b_rule =
        std::get<rule::if_<expr>>(std::get<def::fact>(definition("b")->definition).rules[1].node);
    const auto& price_rule =
        std::get<rule::exp>(std::get<def::number>(definition("price")->definition).rules[0].node);

    session.play("> begin");
    EXPECT_EQ(engine.get_p_list(),
              (why_path{why::cond{paragraphs[0].condition}, why::nextnode{"start", 1}}));

    why_path for_c{why::cond{b_rule.condition}, why::parm{"b"}, why::cond{paragraphs[1].condition},
                   why::nextnode{"start", 2}};
    why_path for_name = for_c;
    // The question of c contains name, so its text is itself a goal until the answer Ann makes
    // name known.
    for_name.insert(for_name.begin(), why::phrase{definition("c")->question});
    session.play("> answer Yes");
    EXPECT_EQ(engine.get_p_list(), for_name);
    session.play("> answer Ann");
    EXPECT_EQ(engine.get_p_list(), for_c);

    session.play("> answer Yes");
    const why_path for_net{
        why::exp{price_rule.value}, why::parm{"price"},
        why::assign{"total", std::get<act::assign>(paragraphs[2].actions[0]).value},
        why::nextnode{"start", 3}};
    // The engine's path must stay whole after the facts are cleared; the expected one is put
    // together before that.
    session.kb.clear_kb_facts();
    EXPECT_EQ(engine.get_p_list(), for_net);
}

TEST(why_context, traces_an_advice_through_the_calls_that_are_open) {
    transcript session(R"(
section start
advice 'Earlier'
do returned
do outer
section returned
advice 'Returned'
section outer
if false exit
do inner
section inner
advice 'This one'
do silent
section silent
stop
)");
    EXPECT_TRUE(session.engine.get_s_list().empty());
    session.play("> begin");
    // returned was left before the last advice, and silent gives none, so neither appears. outer
    // stands at 2 because its first paragraph counts although its condition is false.
    EXPECT_EQ(session.engine.get_s_list(), (sect_trace{{"inner", 1}, {"outer", 2}, {"start", 3}}));
}

} // namespace
} // namespace zolt::test
