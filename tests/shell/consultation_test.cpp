/*
 * Plays whole consultations through the user interface: questions, advice, stopping and
 * continuing, and the actions a section can call. A test defines a knowledge base as text, begins,
 * and then answers with mouse or keys. Reading a message with ok() also dismisses it, so
 * successive calls walk through the dialogs in the order they appear and cannot be swapped.
 * Answers stay in the knowledge base after a stop, which is what continuing and the later queries
 * build on.
 */
#include "shell/consultation_test.h"

#include "platform/wl/dialog.h"
#include "platform/wl/qt/registry.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace zolt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The last advice has no condition, so coat and size are asked whatever the answer about rain. An
// unknown rain gives neither of the first two advices.
constexpr std::string_view clothes = R"(
section start
if rain advice 'Take an umbrella'
if not rain advice 'Stay dry'
advice 'Wear ' coat ' in size ' size
parameter rain type boolean explanation 'Look outside.' question 'Rain?'
parameter coat type category options red - 'the red coat' blue - 'the blue coat'
green - 'the green coat'. question 'Which coat?'
parameter size type number range 30 60 question 'Size?'
)";

constexpr std::string_view what_if = "Parameter/What if - parameter changes its value";
constexpr std::string_view how = "Parameter/How was the parameter value established";
constexpr std::string_view current = "Parameter/Show Current Parameter";

TEST_F(consultation_test, each_kind_of_question_is_answered_with_the_mouse) {
    define(clothes);
    begin();
    EXPECT_EQ(user.dialog(), "ZOLT Consult: Rain?");
    // The question leaves the menus usable, which the tests that stop, edit or save in the middle
    // of a consultation depend on.
    EXPECT_FALSE(user.modal_dialog_open());
    EXPECT_EQ(user.status_right(), "Section: start      Parameter: rain");
    // This only selects the answer; OK submits it.
    user.press("No");
    user.press("Explain");
    EXPECT_EQ(user.ok(), "Explain question: \nLook outside.\n");
    user.press("OK");
    user.press("Why");
    EXPECT_THAT(user.ok(), HasSubstr("it is not true that rain"));
    EXPECT_EQ(user.ok(), "Advice: Stay dry");

    EXPECT_THAT(user.items(), ElementsAre("the red coat", "the blue coat", "the green coat"));
    EXPECT_EQ(user.selected_item(), "the red coat");
    user.press("Why");
    EXPECT_THAT(user.ok(), HasSubstr("establish the value of coat"));
    // A double click selects and submits in one go, so the next question is already open.
    user.double_click("the green coat");

    user.type("4x");
    user.press("OK");
    EXPECT_THAT(user.ok(), HasSubstr("Answer is not a number"));
    EXPECT_EQ(user.dialog(), "ZOLT Consult: Size?");
    // The rejected text stays in the field: "4x" loses its x and gains a 2, giving 42.
    user.key("Backspace");
    user.type("2");
    user.press("OK");
    EXPECT_EQ(user.ok(), "Advice: Wear the green coat in size 42");
    EXPECT_EQ(user.dialog(), "");
}

TEST_F(consultation_test, the_keyboard_alone_is_enough) {
    define(clothes);
    begin();
    // Two steps down from the preselected Yes pass No and reach the third choice, unknown.
    user.key("Down");
    user.key("Down");
    user.key("Return");
    EXPECT_EQ(kb().values.find("rain")->value, kb_value(truth::unknown));
    user.key("Down");
    user.key("Return");
    user.type("36");
    // Four stops lead from the input field to the Why button. The 36 is typed but not submitted,
    // so the question is asked again after continuing and takes 38 instead.
    for (int stops = 0; stops < 4; ++stops)
        user.key("Tab");
    user.key("Return");
    EXPECT_THAT(user.dialog(), HasSubstr("establish the value of size"));
    // The first Esc closes the explanation, the second stops the consultation at the question
    // beneath it.
    user.key("Esc");
    user.key("Esc");
    EXPECT_EQ(user.status_right(), "Consult stopped");

    user.menu("Consult/Continue Consultation");
    user.type("38");
    user.key("Return");
    EXPECT_EQ(user.dialog(), "Advice: Wear the blue coat in size 38");
    user.key("Return");
    EXPECT_EQ(user.dialog(), "");
}

TEST_F(consultation_test, continue_goes_on_at_the_advice_or_question_that_was_stopped) {
    define(clothes);
    EXPECT_FALSE(user.enabled(current));
    begin();
    // Yes is preselected, so OK alone leads to the umbrella advice, and it is this advice that
    // gets stopped.
    user.press("OK");
    user.press("Stop");
    EXPECT_EQ(user.dialog(), "");

    user.menu("Consult/Continue Consultation");
    EXPECT_EQ(user.ok(), "Advice: Take an umbrella");
    user.choose("the blue coat");
    // Continuing while a question is open leaves it as it is, including a selection that has not
    // been submitted.
    user.menu("Consult/Continue Consultation");
    EXPECT_EQ(user.selected_item(), "the blue coat");
    user.close_dialog();
    EXPECT_EQ(user.status_right(), "Consult stopped");
    EXPECT_EQ(user.dialog(), "");

    user.menu(current);
    EXPECT_THAT(user.ok(), HasSubstr("Definition of parameter: coat: parameter coat"));
    user.menu("Consult/Continue Consultation");
    EXPECT_EQ(user.dialog(), "ZOLT Consult: Which coat?");

    // Unlike continuing, beginning discards the earlier answers and asks about rain again.
    begin();
    EXPECT_EQ(user.dialog(), "ZOLT Consult: Rain?");
    user.press("Stop");
    EXPECT_EQ(user.dialog(), "");
    EXPECT_TRUE(kb().values.empty());
}

TEST_F(consultation_test, a_type_error_is_reported_only_while_no_question_waits) {
    define(clothes);
    begin();
    user.menu("Section/Edit Section");
    user.ok();
    user.menu("Edit/Select All");
    // Comparing a number with a text has no meaning, but this shows only when the condition is
    // evaluated. Continuing does not report it; the fresh start below does.
    user.type("section start if 1 > 'a' advice 'x' if b advice 'rain'");
    user.menu("Section/Update Section");
    user.menu("Consult/Continue Consultation");
    EXPECT_FALSE(user.modal_dialog_open());
    EXPECT_EQ(user.dialog(), "");

    begin();
    EXPECT_EQ(user.ok(), "ZOLT: Please check the knowledge base.\nType error in expression");
    EXPECT_EQ(user.dialog(), "");
}

TEST_F(consultation_test, how_what_if_and_the_last_advice_follow_a_finished_consultation) {
    define(clothes);
    begin();
    // The three OKs accept Yes for rain, dismiss the umbrella advice and accept the red coat.
    for (int dialogs = 0; dialogs < 3; ++dialogs)
        user.press("OK");
    user.type("40");
    user.press("OK");
    user.press("OK");

    user.menu(how);
    user.double_click("size");
    EXPECT_THAT(user.ok(), HasSubstr("given the value 40\nby answering"));
    user.menu(what_if);
    user.press("Cancel");
    EXPECT_EQ(user.dialog(), "");

    user.menu(what_if);
    user.double_click("rain");
    user.press("No");
    user.press("OK");
    EXPECT_EQ(user.ok(), "Advice: Stay dry");
    // Coat and size keep their earlier answers, so changing rain asks nothing further.
    EXPECT_EQ(user.ok(), "Advice: Wear the red coat in size 40");
    EXPECT_THAT(user.ok(), HasSubstr("no longer applies:\n\nTake an umbrella\n"));

    user.menu("Consult/Advise given in last session");
    // The latest advice comes first, the reverse of the order in which it was given.
    EXPECT_EQ(user.ok(), "Advice: \nWear the red coat in size 40\nStay dry");
}

TEST_F(consultation_test, each_kind_of_question_opens_where_the_last_of_its_kind_was_left) {
    define("section start if a and n > 0 and b exit\n"
           "parameter a type boolean\nparameter b type boolean\nparameter n type number");
    // Looks up the open dialog at each call, since a later question may have another window.
    const auto open_dialog = [&] { return qt::handle_of(user.dialog_widget()); };
    const pnt corner{11, 22};
    begin();
    wl_move_window(open_dialog(), corner);
    user.press("OK");
    // The number question is of another kind and does not take over the position. The second
    // boolean question does, which is why n is asked between a and b.
    EXPECT_NE(wl_window_position(open_dialog()), corner);
    user.type("1");
    user.press("OK");
    EXPECT_EQ(wl_window_position(open_dialog()), corner);
}

TEST_F(consultation_test, actions_reach_the_screen_and_the_disk) {
    dir.write("notes.txt", "Mind the gap");
    define("section start call display('NOTES.TXT') call save_values('kept.val') "
           "call system('no-such-program-here')");
    begin();
    // The file was written in lower case, so the name is matched without regard to case.
    EXPECT_EQ(user.ok(), "NOTES.TXT: Mind the gap");
    // A program that cannot be started gives a message but does not end the consultation, which
    // still finishes as Ready.
    EXPECT_THAT(user.ok(), HasSubstr("no-such-program-here"));
    EXPECT_THAT(dir.read("kept.val"), HasSubstr("Untitled.kb"));
    EXPECT_EQ(user.status_left(), "Ready");
}

// A text copied from another program may break its lines either way. As an answer it is the same
// text as a string constant and a text rule give.
TEST_F(consultation_test, a_line_break_in_an_answer_is_the_one_a_value_holds) {
    for (const std::string_view pasted : {"a\nb", "a\r\nb"}) {
        SCOPED_TRACE(testing::PrintToString(pasted));
        start();
        define("parameter q : 'the text' type text question 'Paste it'\n"
               "parameter t type text rules 'a' & 'b'.\n"
               "section start\n"
               "if q = 'a\nb' advice 'answer = constant'\n"
               "if q = t advice 'answer = rule'\n"
               "advice 'length ' strlen(q)\n"
               "call save_values('out.val')");
        begin();
        user.set_clipboard(pasted);
        user.key("Ctrl+V");
        user.press("OK");
        EXPECT_EQ(user.ok(), "Advice: answer = constant");
        EXPECT_EQ(user.ok(), "Advice: answer = rule");
        // Both pasted forms become a, carriage return, line feed, b, hence 4 even where only three
        // characters were pasted.
        EXPECT_EQ(user.ok(), "Advice: length 4");
        // The raw string expects the file to spell the line break as escapes, not to contain a
        // real one.
        EXPECT_THAT(dir.read("out.val"), HasSubstr(R"(evalue("q",str("a\r\nb"),question))"));
    }
}

// Outside quotes a line break parts the words of the command; inside them it reaches the program
// as a line feed, whether a string constant or a text rule wrote it.
TEST_F(consultation_test, a_started_program_gets_a_line_break_as_a_line_feed) {
    const std::string folder = dir.path("made");
    std::filesystem::create_directory(folder);
    // The four placeholders are filled from left to right, one for each file name. The unquoted
    // break in the last command makes two arguments, so three commands create four files.
    define(rt_format("parameter cmd type text rules '/usr/bin/touch \"%/y1' & 'y2\"'.\n"
                     "section start\n"
                     "call system('/usr/bin/touch \"%/x1\ny2\"')\n"
                     "call system(cmd)\n"
                     "call system('/usr/bin/touch %/w1\n%/w2')",
                     folder, folder, folder, folder));
    begin();
    for (int started = 0; started < 3; ++started)
        EXPECT_EQ(user.ok(),
                  "ZOLT: Application activated - click OK to proceed with the ZOLT session");
    const std::vector<std::string> made{"w1", "w2", "x1\ny2", "y1\ny2"};
    // The programs run on their own, and under the sanitizers they may take their time.
    for (int waited = 0; waited < 6000 && dir.entries("made").size() < made.size(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Waiting ends as soon as four entries exist, or after 6000 pauses of 10 ms, about a minute.
    // The comparison also needs the names in sorted order.
    EXPECT_EQ(dir.entries("made"), made);
}

TEST_F(consultation_test, begin_first_offers_to_update_a_changed_editor) {
    define("section start advice 'Old'");
    user.menu("Section/Edit Section");
    user.ok();
    user.key("Ctrl+End");
    // The typed text adds a second string after the first: 'Old' ' and new' is shown as "Old and
    // new".
    user.type(" ' and new'");
    begin();
    // Cancel gives up the consultation altogether instead of running it on the old text.
    user.press("Cancel");
    EXPECT_EQ(user.dialog(), "");
    begin();
    user.press("Yes");
    EXPECT_EQ(user.ok(), "Advice: Old and new");
}

TEST_F(consultation_test, saving_or_leaving_the_knowledge_base_closes_the_question) {
    define(clothes);
    begin();
    user.menu("File/Save");
    user.choose_file("clothes.kb");
    EXPECT_EQ(user.dialog(), "");
    // Saving ends the consultation as well as closing its dialog, so there is no current parameter
    // left to show.
    EXPECT_FALSE(user.enabled(current));

    begin();
    user.menu("File/New");
    user.ok();
    EXPECT_EQ(user.dialog(), "");
}

// The program runs on a stack of its own here, as it does on its thread's stack outside the tests,
// and under the sanitizers a level of nesting takes so much of it that the count of levels alone
// would not keep it from running over.
TEST_F(consultation_test, a_cycle_ends_in_its_message_on_any_stack) {
    std::string chain = "section start\nadvice p1\n";
    constexpr int chained = 20000;
    // Each parameter needs the next one, p1 needs p2 and so on, up to p20000, which is the
    // constant 1. Nothing refers back, yet such depth is reported with the same message as a true
    // cycle.
    for (int level = 1; level < chained; ++level)
        chain += rt_format("parameter p% type number rules p% + 1.\n", level, level + 1);
    chain += rt_format("parameter p% type number rules 1.", chained);

    const std::vector<std::pair<std::string, std::string>> cases{
        {"section start\nadvice 'p is ' p\n"
         "parameter p type number rules q + 1.\nparameter q type number rules p + 1.",
         "ZOLT: Cyclical referencing (parameters)"},
        {"section start\ndo start", "ZOLT: Cyclical referencing (sections)"},
        {chain, "ZOLT: Cyclical referencing (parameters)"},
    };
    for (const auto& [knowledge_base, message] : cases) {
        // Shortened because the long chain would flood the output of a failure.
        SCOPED_TRACE(knowledge_base.substr(0, 60));
        start();
        define(knowledge_base);
        begin();
        EXPECT_EQ(user.ok(), message);
        EXPECT_EQ(user.dialog(), "");
    }
}

TEST_F(consultation_test, a_chain_offers_to_save_and_goes_on_in_the_other_knowledge_base) {
    define(clothes);
    user.menu("File/Save");
    user.choose_file("clothes.kb");
    start();
    define("section start if ready chain 'CLOTHES'\nparameter ready type boolean");
    // Marks the knowledge base as changed, which is what makes the chain offer to save it.
    kb().kb_modified = true;

    begin();
    user.press("OK");
    // Cancelling drops the chain, not just the saving, so the first knowledge base stays loaded.
    user.press("Cancel");
    EXPECT_EQ(user.dialog(), "");
    EXPECT_TRUE(kb().parameters.find("ready"));

    begin();
    user.press("OK");
    user.press("Yes");
    // The knowledge base has no file yet, so agreeing to save also asks for a name.
    user.choose_file("first.kb");
    EXPECT_THAT(dir.read("first.kb"), HasSubstr("ready"));
    EXPECT_EQ(user.caption(), "ZOLT - CLOTHES.KB");
    // The chained knowledge base starts consulting without another begin(); this OK already
    // answers its question about rain.
    user.press("OK");
    EXPECT_EQ(user.dialog(), "Advice: Take an umbrella");
    user.press("Stop");
}

} // namespace
} // namespace zolt::test
