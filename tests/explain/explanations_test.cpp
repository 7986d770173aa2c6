/*
 * Checks the wording of the explanations a user can ask for in a consultation. explained adds
 * commands to the transcript that call an explanations object working on the same engine, so a
 * script can ask for one between any two answers. The reasons for a question follow the open goals
 * from the innermost outwards; those for an advice follow the conditions of the calls that led to
 * it; how a value was obtained follows from the source kept with the value.
 */
#include "explain/explanations.h"
#include "store/strings.h"
#include "support/transcript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zolt::test {
namespace {

/// A transcript with the commands explain, why, current, how <parameter> and, for an advice, press
/// Why. A tab is written down as "->".
struct explained : transcript {
    // Explanations go through show, as the other output does, and so appear in the transcript in
    // the order they are given. Carriage returns are removed to let the scripts use plain line
    // breaks.
    explanations explain{store(), engine, [this](std::string_view caption, std::string_view text) {
                             std::string visible;
                             for (const char c : strip_cr(std::string(text)))
                                 visible += c == '\t' ? "->" : std::string(1, c);
                             show(caption, visible);
                         }};

    explicit explained(std::string_view knowledge_base) : transcript(knowledge_base) {
        commands["explain"] = [this](auto&) { explain.explain_question(); };
        commands["why"] = [this](auto&) { explain.why_question(); };
        commands["current"] = [this](auto&) { explain.show_current_param(); };
        commands["how"] = [this](auto& parameter) { explain.how_value_obtained(parameter); };
        commands["press Why"] = [this](auto&) { explain.why_advice(); };
        // Removes the parameter and the section of that name, so that a script can ask for an
        // explanation whose subject no longer exists.
        commands["delete"] = [this](auto& name) {
            kb.remove(object_kind::parameter, name);
            kb.remove(object_kind::section, name);
        };
    }
};

TEST(explanations, explain_and_the_definition_concern_the_parameter_being_asked) {
    explained session(R"(
section start
if age > 1 and TALL advice 'Tall'
parameter Age type number explanation '  '
parameter Tall type boolean explanation ' At ' age ', is ' size ' over ' sqr(age) '?' & 'Say. '
)");
    // Before begin there is no question, and all three commands show nothing. An explanation of
    // blanks counts as none. In that of Tall the known age is put in as 12, size, which has no
    // value, is set between dots, and sqr(age) stays as written. Once Tall is deleted, only the
    // definition reports that it is not found.
    EXPECT_TRANSCRIPT(session, R"(
        > explain
        > why
        > current
        > begin
        question: What is the value of  Age?
        > explain
        box ZOLT:
        | There is no further explanation for this question
        |
        > answer 12
        question: Is it true that  Tall? [Yes/No]
        > explain
        Explain question:
        | At 12, is  ..size..  over sqr(age)?
        | Say.
        |
        > current
        Definition of parameter: Tall: parameter Tall type boolean explanation ' At ' age ', is ' size ' over ' sqr(age) '?' & 'Say. '
        |
        > delete tall
        > explain
        > why
        > current
        box ZOLT: Parameter not found
    )");
}

TEST(explanations, why_follows_a_question_through_three_rules_after_earlier_advice) {
    explained session(R"(
section start
if awake advice 'Good morning'
if risky advice ' Rest, ' strlen(name) picture 'bed' ' days. '
parameter awake : 'you are awake' type boolean
parameter risky : 'there is a risk' type boolean rules true if score > 3.
parameter score : 'the score' type number rules fever * 2.
parameter fever type number rules 2 if hot.
parameter hot : 'you feel hot' type boolean
)");
    // The goals unwind from hot through fever, score and risky to the advice that needs them. Each
    // parameter goes by its description, and fever, which has none, by its name. The text of the
    // advice loses its leading blank and its picture, and strlen(name) is left as written. Good
    // morning plays no part, because its paragraph is finished.
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        question: Is it true that  you are awake? [Yes/No]
        > answer Yes
        advice: Good morning
        question: Is it true that  you feel hot? [Yes/No]
        > why
        Why was the question being asked ?:
        | The objective is to find out whether you feel hot
        | This is necessary to evaluate the condition
        | you feel hot
        | which will establish the value of
        | fever
        | which is necessary to evaluate the expression
        | fever*2
        | which will establish the value of
        | the score
        | This is necessary to evaluate the condition
        | the score>3
        | This will help discover whether
        | there is a risk
        | This is necessary to evaluate the condition
        | there is a risk
        | which is necessary to show the text
        | Rest, strlen(name) days.
    )");
}

TEST(explanations, why_has_a_sentence_for_most_statements_and_passes_over_the_others) {
    // The question comes from the condition, before an action has run, so the sentence words the
    // first action: the exit after do NEXT is not mentioned. The section is spelled as the
    // statement has it and described as its definition has it. A do without a section to go to and
    // a chain add no sentence.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"(do NEXT, exit)", "| which is necessary to refer the section\n| NEXT(The rest)\n"},
        {"call sound(1, 440)",
         "| which is needed to call the external predicate\n| sound(1,440)\n"},
        {"stop", "| which is necessary to quit the section\n|\n"},
        {"exit", "| which is necessary to terminate the consultation\n|\n"},
        {"do missing", ""},
        {"chain 'other'", ""},
    };
    for (const auto& [statement, sentence] : cases) {
        explained session("parameter n type number\nsection next : 'The rest' exit\n"
                          "section start if n > 1 " +
                          statement);
        session.play("> begin");
        // play gives back the command line along with the output, hence the "> why" at the head of
        // the expected text.
        EXPECT_EQ(session.play("> why"), "> why\nWhy was the question being asked ?:\n"
                                         "| The objective is to establish the value of n\n"
                                         "| This is necessary to evaluate the condition\n| n>1\n" +
                                             sentence);
    }
}

TEST(explanations, why_names_the_statements_that_run_and_the_sections_they_refer) {
    explained session(R"(
section start
call sound(n, 440)
do sub
do_section_of colour
section sub : 'The sub'
do deeper
section deeper : 'Deeper'
if a advice 'A'
section red : 'Red light'
advice 'B is ' b
parameter n type number
parameter a type boolean
parameter b type boolean
parameter colour : 'the light' type category options red green.
)");
    // Each open call adds its section, the innermost first: deeper before sub. While colour is
    // being asked, do_section_of has no section yet and adds no sentence; after the answer it is
    // worded like a do, as red(Red light). Since n is 1, the call sounds its tone for 1/100 s.
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        question: What is the value of  n?
        > why
        Why was the question being asked ?:
        | The objective is to establish the value of n
        | which is needed to call the external predicate
        | sound(n,440)
        > answer 1
        tone: 440 Hz for 1/100 s
        question: Is it true that  a? [Yes/No]
        > why
        Why was the question being asked ?:
        | The objective is to find out whether a
        | This is necessary to evaluate the condition
        | a
        | which is necessary to show the text
        | A
        | which is necessary to refer the section
        | deeper(Deeper)
        | which is necessary to refer the section
        | sub(The sub)
        > answer Yes
        advice: A
        question: What is the value of  the light? [red] [green]
        > why
        Why was the question being asked ?:
        | The objective is to establish the value of the light
        > answer red
        question: Is it true that  b? [Yes/No]
        > why
        Why was the question being asked ?:
        | The objective is to find out whether b
        | which is necessary to show the text
        | B is  ..b..
        | which is necessary to refer the section
        | red(Red light)
    )");
}

// The parameter of a do_section_of may name another section by the time a question is asked in the
// one it chose: the category by an assignment, the text by the user's answer. The sentences before
// that of the statement are those of the other tests.
TEST(explanations, why_names_the_section_that_a_do_section_of_entered) {
    explained session(R"(
section start
do_section_of col
if ready do_section_of word
section red : 'Red'
assign col := 'green'
if b advice 'B in red'
section green : 'Green'
advice 'G'
section here : 'Here'
assign word := 'there'
advice 'Call ' name
section there : 'There'
advice 'There'
parameter b type boolean question 'B?'
parameter ready type boolean question 'Ready?'
parameter col type category options red, green. question 'Col?'
parameter word type text question 'Word?'
parameter name type text
)");
    using testing::EndsWith;
    // By the time B? is asked, red has set col to green, and the explanation must still name red.
    // In the same way here has set word to there before name is asked for. Of the two Yes answers
    // between, the first is for B? and the second for Ready?.
    EXPECT_THAT(session.play("> begin\n> answer red"), EndsWith("question: B? [Yes/No]\n"));
    EXPECT_THAT(session.play("> why"),
                EndsWith("| which is necessary to refer the section\n| red(Red)\n"));
    EXPECT_THAT(session.play("> answer Yes\n> answer Yes"), EndsWith("question: Word?\n"));
    // It has entered no section while its parameter is found.
    EXPECT_THAT(session.play("> why"),
                EndsWith(":\n| The objective is to establish the value of word\n"));
    EXPECT_THAT(session.play("> answer here"), EndsWith("question: What is the value of  name?\n"));
    EXPECT_THAT(session.play("> why"),
                EndsWith("| which is necessary to refer the section\n| here(Here)\n"));
}

// While a later action of a statement runs, its sentence words that action, not the first.
TEST(explanations, why_words_the_action_of_a_statement_that_runs) {
    explained session(R"(
section start
if a (advice 'first', do s2)
(advice 'Welcome', assign n := n + 1)
section s2 : 'second'
if b advice 'x2'
parameter a type boolean
parameter b type boolean
parameter n type number
)");
    // While a is asked no action has run, so the first one, the advice, is worded. At b the do is
    // running: the sentence names s2 and mentions neither the condition a, which is settled, nor
    // the advice before it. In the next paragraph it is the assignment that needs n, not Welcome.
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        question: Is it true that  a? [Yes/No]
        > why
        Why was the question being asked ?:
        | The objective is to find out whether a
        | This is necessary to evaluate the condition
        | a
        | which is necessary to show the text
        | first
        > answer Yes
        advice: first
        question: Is it true that  b? [Yes/No]
        > why
        Why was the question being asked ?:
        | The objective is to find out whether b
        | This is necessary to evaluate the condition
        | b
        | which is necessary to show the text
        | x2
        | which is necessary to refer the section
        | s2(second)
        > answer No
        advice: Welcome
        question: What is the value of  n?
        > why
        Why was the question being asked ?:
        | The objective is to establish the value of n
        | To assign a value to the parameter:
        | n
        | evaluated from the following expression:
        | n+1
    )");
}

TEST(explanations, why_names_an_assignment_and_a_text) {
    explained session(R"(
section start
assign Total := price + 1
parameter total : 'the total' type number
parameter price type number question 'What does ' thing ' cost?'
parameter thing type text
)");
    // The value of price needs its question, and the question needs thing, so thing is asked
    // first. The text that waits for it is shown with the open place between dots. The assignment
    // names its parameter as the statement spells it, Total, and not by its description.
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        question: What is the value of  thing?
        > why
        Why was the question being asked ?:
        | The objective is to establish the value of thing
        | which is necessary to show the text
        | What does  ..thing..  cost?
        | To assign a value to the parameter:
        | Total
        | evaluated from the following expression:
        | price+1
    )");
}

TEST(explanations, the_texts_of_why_are_missed_in_the_order_they_stand) {
    explained session(R"(
section start
if colour = 'red' and true assign n := n + 1
parameter n type number
parameter colour type text
)");
    // The names are dropped in another order than they are looked up, so the boxes show the order
    // of the code: the condition and its operators first, the caption last. Without the texts the
    // parts run together. In nnn+1 the first n ends the objective, the second is the parameter
    // assigned and n+1 is the expression.
    session.drop_texts({"wrex_ass1", "wrex_ass2", "whyquest", "cons2_eq", "and_", "wrex_cond"});
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        question: What is the value of  colour?
        > why
        box ZOLT: Missing symbol in wrex_cond:
        box ZOLT: Missing symbol in cons2_eq:
        box ZOLT: Missing symbol in and_:
        box ZOLT: Missing symbol in whyquest:
        :
        | The objective is to establish the value of colourcolourred true
        > answer red
        question: What is the value of  n?
        > why
        box ZOLT: Missing symbol in wrex_ass1:
        box ZOLT: Missing symbol in wrex_ass2:
        box ZOLT: Missing symbol in whyquest:
        :
        | The objective is to establish the value of nnn+1
    )");
}

TEST(explanations, why_on_an_advice_gives_its_condition_and_those_of_the_calls_that_led_to_it) {
    explained session(R"(
section start
if n > 0 advice 'First'
do plain
if n > 1 do outer
do last
section plain
advice 'Plain'
section outer
advice 'Outer'
if n > 2 do inner
section inner
if n > 3 advice 'Inner'
section last
if n > 4 do plain
parameter n type number rules 9.
)");
    // With n at 9 each condition holds. An advice with a condition of its own gets the long form,
    // the condition after a tab and those of the calls below it, innermost first: n>3, then n>2
    // and n>1. An advice without one gets the short form with the conditions of its calls, as
    // Outer does. Plain applies without condition by the first call, but because of n>4 by the
    // second. Once its section is deleted, no reason is shown.
    EXPECT_TRANSCRIPT(session, R"(
        > press Why
        box ZOLT:
        | The start section is the first to be executed
        > begin
        advice: First
        > press Why
        Why was the last advice given ?: This advice was given because the following condition(s)
        | was (were) fulfilled
        | ->n>0
        |
        advice: Plain
        > press Why
        box ZOLT: This advice always applies
        advice: Outer
        > press Why
        Why was the last advice given ?: This advice was given because n>1
        advice: Inner
        > press Why
        Why was the last advice given ?: This advice was given because the following condition(s)
        | was (were) fulfilled
        | ->n>3
        | n>2 AND
        | n>1
        advice: Plain
        > press Why
        Why was the last advice given ?: This advice was given because n>4
        |
        > delete plain
        > press Why
    )");
}

TEST(explanations, why_on_an_advice_names_a_chosen_section_and_keeps_alternatives_together) {
    explained session(R"(
section start
do_section_of colour
if n < 0 or n > 1 do outer
section outer
if n = 8 or n = 9 do_section_of colour
section red
advice 'Stop'
parameter colour : 'the light' type category options red green. rules red.
parameter n type number rules 9.
)");
    // Entering a section through do_section_of counts as a condition, worded as the light is red.
    // The other conditions are joined to it by AND, so one that holds an or is put in brackets;
    // without them the line would read as a different condition.
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        advice: Stop
        > press Why
        Why was the last advice given ?: This advice was given because the light is red
        advice: Stop
        > press Why
        Why was the last advice given ?: This advice was given because the light is red AND
        | (n=8 or n=9) AND
        | (n<0 or n>1)
    )");
}

TEST(explanations, how_misses_the_texts_of_the_first_line_before_those_of_the_source) {
    explained session(R"(
section start
assign count := 2
if ok and big exit
parameter count type number
parameter ok type boolean
parameter big type boolean rules count > 1.
)");
    session.play("> begin\n> answer Yes");
    // ok is answered, count assigned and big found by a rule, so each source has its own text to
    // miss. The text for true is looked up only for the two booleans. What remains runs together,
    // as in count2start: the parameter, its value and the section of the assignment.
    session.drop_texts(
        {"cons_parm", "cons2_gotvalue", "true", "cons2_rule1", "cons2_uniassign", "cons2_rudtryk"});
    EXPECT_TRANSCRIPT(session, R"(
        > how ok
        box ZOLT: Missing symbol in cons_parm:
        box ZOLT: Missing symbol in cons2_gotvalue:
        box ZOLT: Missing symbol in true:
        box ZOLT: Missing symbol in cons2_rule1:
        How was parameter ok established:  okIs it true that  ok?
        > how count
        box ZOLT: Missing symbol in cons_parm:
        box ZOLT: Missing symbol in cons2_gotvalue:
        box ZOLT: Missing symbol in cons2_uniassign:
        How was parameter count established:  count2start
        > how big
        box ZOLT: Missing symbol in cons_parm:
        box ZOLT: Missing symbol in cons2_gotvalue:
        box ZOLT: Missing symbol in true:
        box ZOLT: Missing symbol in cons2_rudtryk:
        How was parameter big established:  bigcount>1
    )");
}

TEST(explanations, how_tells_each_source_of_a_value) {
    explained session(R"(
section start
assign count := 2
if ok and Big and size = 'large' and label <> '' and double > 0 exit
parameter count type number
parameter name type text question 'Name no. ' count ' of ' sqr(count) '?'
parameter ok type boolean
parameter Big type boolean options true - 'Yes' false - 'No'. rules false if count > 5, count > 1.
parameter size type category options small - 'A small one' large - 'A large one'.
rules small if not big, large.
parameter label type text rules 'Mr ' name & 'Esq.' if big.
parameter double type number rules count * 2.
)");
    // The condition is there to give each parameter a value: each part holds, so the next one is
    // evaluated. Yes answers ok, and Lee answers name, which is asked for when label needs it.
    session.play("> begin\n> answer Yes\n> answer Lee");
    session.kb.values.add_back({"Guest", 2.5, source::alien{}});
    // The first rule of Big fails, since 2 is not over 5, so the second is the one named. size
    // shows its value by the description of the option and the rule by its name. The question of
    // name is given with count as 2 but sqr(count) as written. Guest has a value without being
    // declared and is explained all the same, while double without its rule and ok without its
    // definition give nothing.
    EXPECT_TRANSCRIPT(session, R"(
        > how count
        How was parameter count established: Parameter count was given the value 2
        | by assignment in section
        | start
        > how ok
        How was parameter ok established: Parameter ok was given the value  true
        | by answering the following question:
        | Is it true that  ok?
        > how name
        How was parameter name established: Parameter name was given the value Lee
        | by answering the following question:
        | Name no. 2 of sqr(count)?
        > how big
        How was parameter big established: Parameter Big was given the value  true
        | by the following expression:
        | ->count>1
        > how size
        How was parameter size established: Parameter size was given the value A large one
        | by the following option
        | ->large
        > how label
        How was parameter label established: Parameter label was given the value Mr Lee
        | Esq.
        | by using the following rule:
        | ->Mr ,name, & ,Esq. if big
        > how guest
        How was parameter guest established: Parameter Guest was given the value 2.5
        | from reading a file
        |
        > define parameter double type number
        > how double
        > delete ok
        > how ok
    )");
}

TEST(explanations, a_text_that_is_too_long_is_refused) {
    explained session("parameter essay type text");
    // The value is put in directly with 70000 characters. A box replaces the whole explanation,
    // and no part of the text is shown.
    session.kb.values.add_back({"essay", std::string(70000, 'x'), source::alien{}});
    EXPECT_TRANSCRIPT(session, R"(
        > how essay
        box ZOLT: The text is too big to be shown
    )");
}

} // namespace
} // namespace zolt::test
