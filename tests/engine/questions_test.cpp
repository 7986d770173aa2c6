/*
 * Plays consultations in which parameters get their values from rules or from the user, and
 * compares each with a transcript of questions, answers, messages and advice. The lines with > are
 * what the user does. The tests follow a question from its wording through refused answers and
 * faulty rules to its pictures, and then change or stop the session while one waits. The last test
 * calls the engine without the transcript to see which answers it turns down.
 */
#include "support/transcript.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

// An answer may be given in the words of the option, yet the value behind it is stored: A gale
// becomes true and a blue coat becomes blue. The advice turns blue into its phrase again. 0x1A is
// read as a hexadecimal number, 26, and the blank in front of Ann survives into the advice.
TEST(questions, each_kind_is_asked_logged_and_stored) {
    transcript session(R"(
section start
if Rain and windy do clothes
section clothes
advice name ', ' age ', wears ' colour '.'
parameter rain : 'it rains' type boolean
parameter windy type boolean options true - 'A gale' false - 'Calm'. question 'Wind?'
parameter name type text question '  Your name?  '
parameter age type number
parameter colour type category options red - 'a "red" coat' blue - 'a blue coat'.
question 'Which coat, ' name '?' picture 'coats'
)");
    // The log and the status line become part of the transcript only with these two switched on.
    session.watch_log = session.watch_status = true;
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        log question: ZOLT: Is it true that  it rains?
        question: Is it true that  it rains? [Yes/No]
        status: Section: start      Parameter: rain
        > answer Yes
        log answer: USER: Yes
        log question: ZOLT: Wind?
        log question: ["A gale","Calm"]
        question: Wind? [A gale] [Calm]
        status: Section: start      Parameter: windy
        > answer A gale
        log answer: USER: A gale
        log question: ZOLT: Your name?
        question: Your name?
        status: Section: clothes      Parameter: name
        > answer  Ann
        log answer: USER:  Ann
        log question: ZOLT: What is the value of  age?
        question: What is the value of  age?
        status: Section: clothes      Parameter: age
        > answer 0x1A
        log answer: USER: 0x1A
        log question: ZOLT: Which coat,  Ann?
        log question: ["a \"red\" coat","a blue coat"]
        question: Which coat,  Ann? [a "red" coat] [a blue coat] <coats>
        status: Section: clothes      Parameter: colour
        > answer a blue coat
        log answer: USER: a blue coat
        status: Section: clothes      Parameter: colour
        advice, logged:  Ann, 26, wears a blue coat.
        > values
        value: rain = true (answered)
        value: windy = true (answered)
        value: name = Ann (answered)
        value: age = 26 (answered)
        value: colour = blue (answered)
        > last advice
        status: Section: start      Parameter: colour
        advice:
        |  Ann, 26, wears a blue coat.
    )");
    // How and What if depend on this after the last answer.
    EXPECT_EQ(session.engine.get_cur_vid(), "colour");
}

// The whole text must be a number, so 10abc is refused, and so are numbers outside the range; 1e1
// is 10 and the upper bound belongs to the range. The list of values is empty after three
// refusals, so none of them was stored.
TEST(questions, a_refused_number_leaves_the_question_open) {
    transcript session(R"(
section start
advice 'Dose ' dose
parameter dose type number range 0.5 10 question 'Dose?'
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        question: Dose?
        > answer 10abc
        box ZOLT: Answer is not a number. Examples: 10 10.5
        > answer 0
        box ZOLT: Entered number must be in the legal range from:  0.5 to  10
        > answer 10.5
        box ZOLT: Entered number must be in the legal range from:  0.5 to  10
        > values
        > answer 1e1
        advice: Dose 10
    )");
    // The value is a real, although the advice shows 10.
    EXPECT_EQ(session.kb.values.find("dose")->value, kb_value(10.0));
}

// Unknown does not satisfy a condition, so size passes over its first rule, then over 1 > 2, and
// takes the third. The only rule of safe fails in the same way, and with no rule left the user is
// asked. Unsafe is stored as false, which sends weight to its second rule, 3.
TEST(questions, the_first_rule_that_applies_decides_and_without_one_the_user_is_asked) {
    transcript session(R"(
section start
advice size ' ' label ' ' safe ' ' weight
parameter size type category options small - 'a small one' big - 'a big one'.
rules small if known_small, small if 1 > 2, big.
parameter known_small type boolean question 'Small?'
parameter label type text rules 'no' if false, ' box:' size ' '.
parameter safe type boolean options true - 'Safe' false - 'Unsafe'. rules true if known_small.
question 'Safe?'
parameter weight type number rules 2 if safe, 3.
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        question: Small? [Yes/No]
        > answer Unknown
        question: Safe? [Safe] [Unsafe]
        > answer Unsafe
        advice: a big one box:BIG  false  3
        > values
        value: known_small = unknown (answered)
        value: size = BIG (rule 3)
        value: label = box:BIG (rule 2)
        value: safe = false (answered)
        value: weight = 3 (rule 2)
    )");
}

// A faulty rule without a condition ends the search, and the 2 behind it is not used: b has a
// question and is asked, while a has none and its advice does not appear. A faulty rule with a
// condition is passed over, so c still becomes 2.
TEST(questions, a_faulty_rule_is_reported) {
    transcript session(R"(
section start
do first
do later
do value
section first
advice a
section later
advice b
section value
advice c
parameter word type text rules 'word'.
parameter a type number rules word + 1, 2.
parameter b type number rules 1 if false, word + 1, 2. question 'b?'
parameter c type number rules word + 1 if true, 2.
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        box ZOLT: Please check the knowledge base.
        | Type error in expression
        box ZOLT: Please check the knowledge base.
        | Type error in expression
        question: b?
        > answer 7
        advice: 7
        box ZOLT: Please check the knowledge base.
        | Type error in expression
        advice: 2
    )");
}

// While animal has no value, the question shows its name between dots; asking for the picture does
// not lead to a question about animal. After the answer Cat the picture is that text. The
// condition compares it with cat, which is equal without regard to case, and so the third question
// is reached.
TEST(questions, a_picture_can_be_named_by_a_value) {
    transcript session(R"(
section start
if before and animal = 'cat' and after exit
parameter before type boolean question 'Before?' picture animal
parameter animal type text question 'Animal?'
parameter after type boolean question 'After?' picture animal
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        question: Before? [Yes/No] <..animal..>
        > answer Yes
        question: Animal?
        > answer Cat
        question: After? [Yes/No] <Cat>
    )");
}

// Continuing while a question waits shows nothing new, and after a stop it brings the same
// question back. The answer given after the edits counts for the new definition, and the run goes
// on at its second statement without repeating Hello. When the section then shrinks to one
// statement, the place where b was asked is gone, so continuing closes the question.
TEST(questions, a_waiting_question_survives_stop_and_edits) {
    transcript session(R"(
section start
advice 'Hello'
if a advice 'A'
parameter a type boolean question 'a?'
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        advice: Hello
        question: a? [Yes/No]
        > continue
        > stop
        > continue
        question: a? [Yes/No]
        > define parameter a type boolean question 'New a?'
        > define section start advice 'Hello' if a advice 'New A' if b advice 'B'
        > define parameter b type boolean question 'b?'
        > answer Yes
        advice: New A
        question: b? [Yes/No]
        > define section start advice 'Hello'
        > continue
        question closed: b
    )");
}

// The question takes the number of an option, counted from 1. With two options, 0 and 3 are
// refused, and so are a truth value and a typed text, even one that names an option. The refusals
// leave the question as it was.
TEST(questions, an_answer_is_only_stored_for_the_question_that_waits) {
    transcript session(R"(
section start
advice colour
parameter colour type category options red blue.
)");
    consultation& engine = session.engine;
    engine.consult(consult_mode::nill);
    EXPECT_FALSE(engine.answer_boolean(truth::true_));
    EXPECT_FALSE(engine.answer_typed("red"));
    EXPECT_FALSE(engine.answer_category(0));
    EXPECT_FALSE(engine.answer_category(3));
    EXPECT_EQ(engine.get_cur_vid(), "colour");

    // Set to something else first, so that the reset to nill below can be seen.
    session.kb.checkstatus = check_status::ok;
    // Clearing closes the dialog and forgets the question, so even a number that was legal a
    // moment ago is refused and nothing is stored.
    engine.clear_consultation();
    EXPECT_FALSE(session.dialog);
    EXPECT_FALSE(engine.get_cur_vid());
    EXPECT_FALSE(engine.answer_category(1));
    EXPECT_TRUE(session.kb.values.empty());
    EXPECT_EQ(session.kb.checkstatus, check_status::nill);

    // A new start asks again. The first good answer uses the question up, and a second one is
    // refused.
    engine.consult(consult_mode::nill);
    EXPECT_TRUE(engine.answer_category(2));
    EXPECT_FALSE(engine.get_cur_vid());
    EXPECT_FALSE(engine.answer_category(1));
}

} // namespace
} // namespace zolt::test
