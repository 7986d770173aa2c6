/*
 * Plays small consultations and compares everything shown to the user with a script. Each test
 * builds a transcript from the text of a knowledge base. EXPECT_TRANSCRIPT then takes the lines
 * that begin with "> " as what the user does and the other lines as what must be shown in return,
 * a bar marking the further lines of one text. Tests that need a state the text alone does not
 * give change session.kb or drop texts after the session is built and before the script is played.
 */
#include "support/kb_text.h"
#include "support/scratch_directory.h"
#include "support/transcript.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

// After an answer the run passes over what was already done, so tyres brings back neither First
// nor Hello. The second Hello is no repetition, because greet is then reached by another call. The
// stop leaves only the section Tyres, so Between still follows.
TEST(statements, an_answer_repeats_no_advice) {
    transcript session(R"(
section START
(advice 'First', do greet, advice 'After the call', do_section_of topic)
advice 'Between'
if more do greet
section greet
advice 'Hello'
section Tyres
advice 'Tyres'
if worn (advice 'Change them', stop, advice 'Never')
advice 'Never'
parameter topic type category options tyres brakes. question 'Topic?'
parameter worn type boolean question 'Worn?'
parameter more type boolean question 'More?'
)");
    // In the last advice a later paragraph of a section stands above an earlier one, but the texts
    // of one paragraph keep their order: Between is above First, and First is above After the
    // call.
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        advice: First
        advice: Hello
        advice: After the call
        question: Topic? [tyres] [brakes]
        > answer tyres
        advice: Tyres
        question: Worn? [Yes/No]
        > answer Yes
        advice: Change them
        advice: Between
        question: More? [Yes/No]
        > answer Yes
        advice: Hello
        > continue
        > last advice
        advice:
        | Between
        | First
        | After the call
        | Change them
        | Tyres
        | Hello
    )");
}

// A text rule makes each line break of its text two characters, whether it is written in the rule
// or comes with the value of a parameter.
TEST(statements, a_line_break_in_a_text_value_counts_as_written) {
    // Each length is 4: a, two characters for the break, and b. The values of again and twice pass
    // through further rules and must still measure 4, so a break that is already two characters
    // long is not lengthened a second time.
    transcript session(R"(
section start
assign note := 'a
b'
advice 'From a value ' strlen(echo) ', written ' strlen(written) ', joined ' strlen(joined)
if again = joined and twice = joined
advice 'Passed on ' strlen(again) ' and ' strlen(twice)
parameter note type text
parameter echo type text rules note.
parameter written type text rules 'a
b'.
parameter joined type text rules 'a' & 'b'.
parameter again type text rules joined.
parameter twice type text rules again.
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        advice: From a value 4, written 4, joined 4
        advice: Passed on 4 and 4
    )");
}

// A string constant holds its line break as it was typed, and gives the same text as a rule
// wherever it stands: in a comparison, an assignment, or as the argument of a function.
TEST(statements, a_line_break_in_a_string_constant_is_the_one_a_text_rule_gives) {
    transcript session(R"(
parameter t type text
rules 'a
b'.
parameter u type text
section start
assign u := 'a
b'
if t = 'a
b' advice 'rule = constant'
if t = u advice 'rule = assigned'
if pos('a
b', t) = 1 and concat(t, 'c') = 'a
bc' advice 'in functions'
advice strlen(t) ' ' strlen(u) ' ' strlen('a
b') ' ' u
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        advice: rule = constant
        advice: rule = assigned
        advice: in functions
        advice: 4 4 4 a
        | b
    )");
}

TEST(statements, the_texts_of_a_report_are_missed_in_the_order_they_stand) {
    transcript session(R"(
section start
call showpic(true)
do nowhere
advice n
parameter n type number range 1 5
)");
    // A dropped text brings a box of its own when it is looked up and adds nothing to the report.
    // The boxes therefore show the order of the look-ups, and each report keeps only its other
    // parts: showpic() lacks the word for true, and 1 5 lacks the words around the limits.
    session.drop_texts(
        {"proc_error", "true", "chck_sectudef", "cons_inferfail", "cons_within", "cons_to"});
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        box ZOLT: Missing symbol in proc_error:
        box ZOLT: Missing symbol in true:
        box Error:
        | showpic()
        box ZOLT: Missing symbol in chck_sectudef:
        box ZOLT: Missing symbol in cons_inferfail:
        box ZOLT:  nowhere
        |
        question: What is the value of  n?
        > answer 7
        box ZOLT: Missing symbol in cons_within:
        box ZOLT: Missing symbol in cons_to:
        box ZOLT:  1  5
    )");
}

// The paragraphs after a call are known by the call that led to their section, so the next run
// finds them done although it passes over the call.
TEST(statements, what_follows_a_call_is_not_done_again) {
    transcript session(R"(
section start
advice 'Hello'
do inner
(advice 'Back', advice 'You said ' said)
section inner
advice 'Inside'
parameter said type text question 'Say?'
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        advice: Hello
        advice: Inside
        advice: Back
        question: Say?
        > answer hi
        advice: You said hi
    )");
}

TEST(statements, stop_in_an_advice_ends_the_run_until_continue) {
    // Stop leaves Two unfinished, so continue shows it again before Three, yet the last advice
    // lists it once. Asked for before begin, the last advice shows nothing.
    transcript session("section start\nadvice 'One' advice 'Two' advice 'Three'");
    EXPECT_TRANSCRIPT(session, R"(
        > last advice
        > begin
        advice: One
        advice: Two
        > press Stop
        > continue
        advice: Two
        advice: Three
        > last advice
        advice:
        | Three
        | Two
        | One
    )");
}

TEST(statements, the_last_advice_includes_that_before_an_exit) {
    // The exit ends the caller as well, so continue adds nothing. Same is listed twice because two
    // paragraphs gave it. Caller stands above Leaving although it was shown first, so the list is
    // not simply the order of showing turned round.
    transcript session(R"(
section start
advice 'Same'
(advice 'Caller', do inner, advice 'Never')
section inner
advice 'Same'
(advice 'Leaving', exit, advice 'Never')
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        advice: Same
        advice: Caller
        advice: Same
        advice: Leaving
        > continue
        > last advice
        advice:
        | Caller
        | Leaving
        | Same
        | Same
    )");
}

TEST(statements, a_picture_in_an_advice_is_known_by_its_type) {
    // The first advice begins with the letters pic and must still come out as text. In the second,
    // & starts a new line and max(1, 2) is put in as 2. An advice whose text is empty shows
    // nothing.
    transcript session(R"(
section start
advice 'pick the red one'
advice picture 'map' 'Go' & 'north ' max(1, 2) picture 'arrow'
advice ''
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        advice: pick the red one
        advice: <map>Go
        | north 2<arrow>
    )");
}

TEST(statements, a_fault_ends_its_section_and_the_caller_goes_on) {
    // Four calls fail in a row and the paragraph in start still reaches its assignment. The
    // parameter one is evaluated, as the values show, but a number names no section, and this
    // fault ends no_name without a box. COUNT, count and Count are one parameter, listed as it was
    // declared.
    transcript session(R"(
section start
(do nowhere, do undeclared, do mistyped, do no_name, assign COUNT := 2, advice 'Count ' count)
section undeclared
advice ghost advice 'Never'
section mistyped
assign count := 'two' advice 'Never'
section no_name
do_section_of one advice 'Never'
parameter Count type number
parameter one type number rules 1.
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        box ZOLT: Undefined section nowhere
        | Error in knowledge base, use the 'Check' command
        box ZOLT: Parameter not defined ghost
        | Error in knowledge base, use the 'Check' command
        box ZOLT: Please check the knowledge base.
        | Type error in expression
        advice: Count 2
        > continue
        > values
        value: one = 1 (rule 1)
        value: Count = 2 (assigned in start)
    )");
}

TEST(statements, a_gap_in_the_paragraph_numbers_ends_the_section) {
    transcript session("section start\nadvice 'One' advice 'Two' advice 'Four'");
    // After paragraph 2 the run wants paragraph 3; the last one is now numbered 4, so the section
    // ends there without a box.
    session.kb.bodies.find("start")->paragraphs.back().number = 4;
    EXPECT_TRANSCRIPT(session, "> begin\nadvice: One\nadvice: Two");
}

TEST(chain, loads_the_file_beside_the_knowledge_base_after_an_offer_to_save) {
    const scratch_directory directory;
    directory.write("shop/parts/Next.kb", "section start\nadvice n\nparameter n type number");
    transcript session(R"(
section start
(assign n := 1, advice 'Leaving', chain 'PARTS\next.txt', advice 'Never')
parameter n type number
)");
    // The chain looks in the directory of curfname, and kb_modified brings the offer to save.
    // PARTS\next.txt has to find parts/Next.kb in spite of its case, its backslash and its
    // extension.
    session.kb.curfname = directory.path("shop/first.kb");
    session.kb.kb_modified = true;
    // Cancel gives up the chain but keeps the values, and continue tries the chain again. Once the
    // new file is loaded, n is asked for although it was 1, and the last advice is empty: neither
    // values nor advice are carried over.
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        advice: Leaving
        offer to save: first.kb
        > press Cancel
        > values
        value: n = 1 (assigned in start)
        > continue
        offer to save: first.kb
        loaded: Next.kb
        question: What is the value of  n?
        > last advice
    )");
}

TEST(chain, reports_a_file_that_is_missing_or_damaged) {
    const scratch_directory directory;
    directory.write("damaged.kb", "section ?");
    transcript session("section start\nchain 'missing' advice 'Never'");
    // After the file that does not exist, the run just ends. The damaged one has already displaced
    // the old definitions when its error is shown, so the new start that follows finds no section
    // start.
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        box ZOLT:
        | Error in filename or file does not exist (missing)
        > define section start chain 'damaged'
        > begin
        box ZOLT:
        | Error in filename or file does not exist (damaged)
        box ZOLT: Undefined section start
        | Error in knowledge base, use the 'Check' command
    )");
}

TEST(chain, without_a_name_begins_again) {
    transcript session(R"(
section start
advice 'Welcome'
if again chain ''
parameter again type boolean question 'Again?'
)");
    // The restart forgets the answer, so Again? is asked a second time. Had the Yes been kept, the
    // chain would be taken again at once.
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        advice: Welcome
        question: Again? [Yes/No]
        > answer Yes
        advice: Welcome
        question: Again? [Yes/No]
        > answer No
    )");
}

TEST(cycles, end_the_consultation_with_one_box) {
    const std::string sections = "> begin\nbox ZOLT: Cyclical referencing (sections)";
    const std::string parameters = "> begin\nbox ZOLT: Cyclical referencing (parameters)";
    const std::string start = "section start\nadvice p advice 'Never'\nparameter p type ";
    // Keeps the long rules just under the nesting limit, so that the box they bring is about the
    // cycle and not about their depth.
    const int deep = max_expr_depth - 2;
    // Each case must show exactly one box and no Never, unlike an ordinary fault, after which the
    // caller goes on. A parameter can close the circle through the value or the condition of a
    // rule, the argument of a function, or the text of its own question.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"section start\ndo a advice 'Never'\nsection a\ndo start", sections},
        {"section start\ndo_section_of p\nparameter p type text rules 'start'.", sections},
        {"section start\nchain ''", sections},
        {start + "number rules p.", parameters},
        {start + "number rules p + 1 if true, 2.", parameters},
        {start + "boolean rules true if p.", parameters},
        {start + "category options a. rules a if p = 'a'.", parameters},
        {start + "text rules p if true.", parameters},
        {start + "text rules upcase(p).", parameters},
        {start + "number question 'Really ' p", parameters},
        {start + "number rules p" + repeated(" + 1", deep) + ".", parameters},
        {start + "boolean rules p" + repeated(" or p", deep) + ".", parameters},
        {start + "number rules " + repeated("abs(", 200) + "p" + repeated(")", 200) + ".",
         parameters},
    };
    for (const auto& [knowledge_base, script] : cases) {
        SCOPED_TRACE(knowledge_base.substr(0, 100));
        transcript session(knowledge_base);
        EXPECT_TRANSCRIPT(session, script);
    }
}

TEST(cycles, are_not_mistaken_for_deep_nesting) {
    // The loop writes levels 1 to 999, each resting on the next, and level 1000 ends both chains.
    // p1000 is 1 and each level above adds 1, so p1 is 1000, found while start and all thousand
    // sections are open.
    std::string text = "section start\ndo s1\n";
    for (int level = 1; level < 1000; ++level) {
        text += rt_format("section s%\ndo s%\n", level, level + 1);
        text += rt_format("parameter p% type number rules p% + 1.\n", level, level + 1);
    }
    text += "section s1000\nadvice p1\n";
    text += "parameter p1000 type number rules 1.";
    transcript session(text);
    EXPECT_TRANSCRIPT(session, "> begin\nadvice: 1000");

    // The new p1 is a sum of max_expr_depth ones, so the 2500 it gives is the limit itself.
    define_all(session,
               "parameter p1 type number rules 1" + repeated(" + 1", max_expr_depth - 1) + ".");
    EXPECT_TRANSCRIPT(session, "> begin\nadvice: 2500");
}

TEST(cycles, a_section_may_enter_itself_and_end) {
    // The first round makes n 1 and enters count again; the second makes it 2 and does not. Both
    // rounds then show Round 2, because they share n. A section that is open twice is no cycle as
    // long as it comes to an end.
    transcript session(R"(
section start
(assign n := 0, do count)
section count
assign n := n + 1
if n < 2 do count
advice 'Round ' n
parameter n type number
)");
    EXPECT_TRANSCRIPT(session, "> begin\nadvice: Round 2\nadvice: Round 2");
}

} // namespace
} // namespace zolt::test
