/*
 * Changes an answer after it was given and follows what becomes of the advice. A what-if puts the
 * question of one parameter again and runs the consultation afresh with the other answers kept.
 * Advice shown earlier that the new run does not give is gathered into one notice, shown when that
 * run comes to its end. Scripts played one after another on a session share its answers and
 * advice, which is how wet_and_cold serves as a common beginning.
 */
#include "support/transcript.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

// Two paragraphs give the same text Wear boots, so it is withdrawn only when both conditions fail.
// wet has a rule, which makes rain the parameter that is asked and can be changed.
constexpr std::string_view weather = R"(
section start
advice 'Good morning'
if wet advice 'Take an umbrella'
if wet advice 'Wear boots'
if cold advice 'Wear boots'
if cold advice 'Take gloves'
if not wet and sunny advice 'Take a hat'
parameter wet type boolean rules rain.
parameter rain type boolean question 'Rain?'
parameter cold type boolean question 'Cold?'
parameter sunny type boolean question 'Sunny?'
)";

constexpr std::string_view wet_and_cold = R"(
    > begin
    advice: Good morning
    question: Rain? [Yes/No]
    > answer Yes
    advice: Take an umbrella
    advice: Wear boots
    question: Cold? [Yes/No]
    > answer Yes
    advice: Wear boots
    advice: Take gloves
)";

TEST(what_if, withdraws_only_what_was_not_given_again_and_only_at_the_end) {
    transcript session(weather);
    EXPECT_TRANSCRIPT(session, wet_and_cold);
    // Cold is still Yes, so the boots are advised again and only the umbrella goes. Sunny? comes
    // up because wet is now false, and the notice waits for its answer. The second change takes no
    // advice away and ends without a notice.
    EXPECT_TRANSCRIPT(session, R"(
        > what if RAIN
        question: Rain? [Yes/No]
        advice: Good morning
        > answer No
        advice: Wear boots
        advice: Take gloves
        question: Sunny? [Yes/No]
        > answer No
        advice:
        | Following advice no longer applies:
        |
        | Take an umbrella
        |
        | End of advice no longer applying
        > continue

        > what if sunny
        question: Sunny? [Yes/No]
        advice: Good morning
        advice: Wear boots
        advice: Take gloves
        > answer Yes
        advice: Take a hat
    )");
}

TEST(what_if, carries_unreported_advice_over_a_second_change) {
    transcript session(weather);
    EXPECT_TRANSCRIPT(session, wet_and_cold);
    // The second change comes while Sunny? is open and the loss of the umbrella is still
    // unreported. The boots were given again after the first change and go only now that cold is
    // No too.
    EXPECT_TRANSCRIPT(session, R"(
        > what if rain
        question: Rain? [Yes/No]
        advice: Good morning
        > answer No
        advice: Wear boots
        advice: Take gloves
        question: Sunny? [Yes/No]
        > what if cold
        question closed: sunny
        advice: Good morning
        question: Cold? [Yes/No]
        > answer No
        question: Sunny? [Yes/No]
        > answer No
        advice:
        | Following advice no longer applies:
        |
        | Take an umbrella
        | Wear boots
        | Take gloves
        |
        | End of advice no longer applying
    )");
}

TEST(what_if, gives_its_notice_at_an_exit_or_a_chain_but_not_at_stop) {
    for (const std::string ending : {"exit", "chain ''"}) {
        transcript session(rt_format(R"(
section start
if dose < 5 (advice 'Too little', %)
advice 'Take ' dose
parameter dose type number question 'Dose?'
)",
                                     ending));
        // Stop holds the notice back; continue gives Too little again and then the notice. With a
        // chain the notice comes before the new start, which asks for the dose once more.
        EXPECT_TRANSCRIPT(session, R"(
            > begin
            question: Dose?
            > answer 9
            advice: Take 9
            > what if dose
            question: Dose?
            > answer 1
            advice: Too little
            > press Stop
            > continue
            advice: Too little
            advice:
            | Following advice no longer applies:
            |
            | Take 9
            |
            | End of advice no longer applying
        )" + std::string(ending == "exit" ? "" : "question: Dose?"));
    }
}

TEST(what_if, forgets_assigned_values_even_when_the_change_is_refused) {
    transcript session(R"(
section start
assign count := count + 1
if urgent assign level := 2
advice 'Count ' count ', level ' level
parameter count type number rules 0.
parameter level type number rules 1.
parameter urgent type boolean question 'Urgent?'
)");
    // The rule makes count 0 and the assignment makes it 1. Had the assigned value been kept, the
    // run after the refused change would show Count 2.
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        question: Urgent? [Yes/No]
        > answer Yes
        advice: Count 1, level 2
        > what if count
        box ZOLT: Only question determined parameters can be changed.
        advice: Count 1, level 2
        > what if urgent
        question: Urgent? [Yes/No]
        > answer No
        advice: Count 1, level 1
        advice:
        | Following advice no longer applies:
        |
        | Count 1, level 2
        |
        | End of advice no longer applying
    )");
}

TEST(what_if, refuses_what_it_cannot_ask_and_closes_a_question_that_is_not_needed) {
    transcript session(R"(
section start
stop
parameter foreign type number
parameter vague type number question 'Above ' limit '?'
parameter unused type number question 'Unused?'
)");
    // The values are put in directly to give each the source its case needs. limit has no value,
    // so the question of vague cannot be worded and its 2 stays. The value of unused goes as soon
    // as its question is opened, although the run stops without needing it.
    session.kb.values.add_back({"foreign", 1.0, source::alien{}});
    session.kb.values.add_back({"vague", 2.0, source::question{}});
    session.kb.values.add_back({"unused", 3.0, source::question{}});
    EXPECT_TRANSCRIPT(session, R"(
        > what if foreign
        box ZOLT: Parameter defined in other kb
        > what if vague
        box ZOLT:
        | String expression in question contains unevaluated parameters
        > what if unused
        question: Unused?
        question closed: unused
        > values
        value: foreign = 1 (alien)
        value: vague = 2 (answered)
    )");
}

} // namespace
} // namespace zolt::test
