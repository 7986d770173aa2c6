/*
 * Drives the editors for parameters, sections, titles and text files: what an update stores, where
 * the caret goes on an error, and which questions come before closing, checking or consulting. The
 * program starts empty, and `define` starts it again on a text base with the objects a test needs.
 * An update passes the editor's text through the parser and replaces the stored source only if
 * that succeeds, so tests compare the window with `stored`. Questions have to be answered in the
 * order they appear.
 */
#include "platform/wl/task_window.h"
#include "shell/program_test.h"
#include "support/kb_text.h"

namespace zolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct editors : test::program_test {
    void SetUp() override { start(); }

    /// Starts again with a knowledge base of these objects.
    void define(std::string_view objects) {
        // Puts a block line before every object and lets the program read the file itself. A
        // faulty object therefore brings the messages of a normal opening, which the test has to
        // answer.
        std::string blocks;
        for (const std::string_view text : test::object_texts(objects))
            blocks += rt_format("##\n%", text);
        start(dir.write("objects.kbt", blocks));
    }

    /// The kind is "Parameter" or "Section".
    void edit(std::string_view kind, std::string_view name) {
        // The kind fills both places, so "Section" gives the path `Section/Edit Section`. The name
        // is then picked from the list that opens.
        user.menu(rt_format("%/Edit %", kind, kind));
        user.double_click(name);
    }

    // Without a type the dialog keeps the one it offers, and sections are created that way. The
    // new editor holds a template that is not stored until it is updated.
    void create(std::string_view kind, std::string_view name, std::string_view type = "") {
        user.menu(rt_format("%/New %", kind, kind));
        user.type(name);
        if (!type.empty())
            user.choose(type);
        user.press("OK");
    }

    // Typing replaces the selection, so the caret ends up behind the new text.
    void retype(std::string_view text) {
        user.menu("Edit/Select All");
        user.type(text);
    }

    // The text is read before the press, because the press closes the dialog.
    std::string answer(std::string_view button) {
        std::string question = user.dialog();
        user.press(button);
        return question;
    }

    // Shows the caret's place by the text that follows it, so a test can name the token it expects
    // instead of counting characters.
    static std::string text_after_caret() {
        const wl_window editor = wl_active_child();
        return std::string(rt_substr(wl_editor_text(editor), wl_editor_caret_offset(editor)));
    }

    // `source_of` gives null for an unknown name. A word in its place lets the comparison fail
    // readably instead of following the null pointer.
    std::string stored(object_kind kind, std::string_view name) {
        const std::string* source = kb().source_of(kind, name);
        return source ? *source : "nothing";
    }
};

TEST_F(editors, new_objects_start_from_templates_that_parse) {
    for (const std::string type : {"boolean", "category", "text", "number"}) {
        // The blanks around the name must be dropped. Its case is kept in the source and the
        // status line, while the caption shows it in capitals.
        create("Parameter", " My_" + type + " ", type);
        EXPECT_EQ(user.child_caption(), "Parameter MY_" + rt_upper(type));
        EXPECT_THAT(user.child_text(), testing::StartsWith(rt_format(
                                           "parameter My_% : ' '\ntype %\nexpl", type, type)));
        EXPECT_EQ(user.child_text().find("option_n") != std::string::npos, type == "category");
        EXPECT_EQ(user.child_text().find("range field") != std::string::npos, type == "number");
        // The editor in front holds a parameter, so only the command for parameters may be used.
        EXPECT_FALSE(user.enabled("Section/Update Section"));
        user.menu("Parameter/Update Parameter");
        EXPECT_EQ(user.status_left(), "Parameter My_" + type + " saved");
    }
    create("Section", "start");
    // Goes to the end of the first line, so the stored text becomes `section start : ' ' exit`.
    user.key("End");
    user.type(" exit");
    user.menu("Section/Update Section");
    EXPECT_EQ(stored(object_kind::section, "start"), "section start : ' ' exit");
    EXPECT_EQ(kb().parameters.size(), 4U);
    EXPECT_TRUE(kb().kb_modified);
}

TEST_F(editors, a_new_name_must_be_neither_blank_nor_taken) {
    define("parameter Age type number\nsection start exit");
    // Names are compared without regard to case, so `aGE` is the same as `Age`.
    create("Parameter", "aGE");
    EXPECT_EQ(user.ok(), "ZOLT: Parameter already exists.");
    create("Section", "START");
    EXPECT_EQ(user.ok(), "ZOLT: Section already exists.");

    create("Section", "");
    EXPECT_EQ(user.ok(), "ZOLT: Name is empty. Please type a name");
    // The name dialog is there again after the message, and the blanks go into it. The first OK
    // below therefore returns the text of that dialog and the second that of the message.
    user.type("  ");
    EXPECT_EQ(user.ok(), "New Section: ");
    EXPECT_EQ(user.ok(), "ZOLT: Name is empty. Please type a name");
    EXPECT_THAT(user.children(), IsEmpty());
}

TEST_F(editors, a_syntax_error_puts_the_caret_on_its_token_until_it_is_repaired) {
    define("section start exit");
    edit("Section", "start");
    // Letters beyond ASCII, a character outside the basic plane, an empty line and a tab stand
    // before the error. A position counted in other units than the editor's would miss the 12.
    user.run([] {
        wl_editor_replace_all_text(wl_active_child(),
                                   "section start : 'Größe \U0001F600'\n\n\tdo 12 exit");
    });
    user.menu("Section/Update Section");
    EXPECT_THAT(user.ok(), HasSubstr("expected"));
    EXPECT_EQ(text_after_caret(), "12 exit");
    EXPECT_EQ(user.status_right(), "Syntax Error !");
    // A failed update must leave both the stored section and the mark for changes alone.
    EXPECT_EQ(stored(object_kind::section, "start"), "section start exit");
    EXPECT_FALSE(kb().kb_modified);

    // Typed at the caret, the letter turns 12 into the name `s12`, which parses. An update does
    // not ask whether such a section exists.
    user.type("s");
    user.menu("Section/Update Section");
    EXPECT_EQ(user.status_right(), "");
    EXPECT_THAT(stored(object_kind::section, "start"), HasSubstr("do s12 exit"));
}

TEST_F(editors, an_update_leaves_the_status_of_a_waiting_consultation) {
    define("section start if p exit\nparameter p type boolean");
    edit("Section", "start");
    user.menu("Consult/Begin Consultation");
    // The consultation is still waiting for `p`. The update writes to the left of the status line
    // and must not clear the parameter on the right.
    user.menu("Section/Update Section");
    EXPECT_EQ(user.status_left(), "Section start saved");
    EXPECT_THAT(user.status_right(), HasSubstr("Parameter: p"));
}

TEST_F(editors, check_shows_its_report_or_its_error_in_the_right_editor) {
    // The accented letters come before the error, and `p` differs in case from the `P` it refers
    // to.
    define("section start advice 'é' p\n"
           "parameter P type number explanation 'Maß'\nrules 1 + nowhere.\n"
           "parameter idle type text");
    // Another parameter's editor is in front when the check starts, so the error has to open one
    // for `P`.
    edit("Parameter", "idle");
    user.menu("Consult/Check Knowledge Base");
    EXPECT_THAT(user.ok(), HasSubstr("Parameter not defined"));
    EXPECT_EQ(user.child_caption(), "Parameter P");
    EXPECT_EQ(text_after_caret(), "nowhere.");
    EXPECT_EQ(user.status_right(), "Syntax Error !");

    // Removes the faulty rule, but only in the editor. The check asks about it first and, after
    // Yes, goes by the new text.
    retype("parameter P type number");
    user.menu("Consult/Check Knowledge Base");
    EXPECT_EQ(answer("Yes"), "ZOLT: Update p before consultation");
    EXPECT_THAT(user.ok(), testing::AllOf(HasSubstr("Check knowledge: "), HasSubstr("idle")));
    // The unused `idle` is reported but is no error, so the check still counts as passed.
    EXPECT_EQ(kb().checkstatus, check_status::ok);
}

TEST_F(editors, an_editor_goes_by_the_name_that_its_text_declares) {
    define("section start do b\nsection a exit\nsection b exit");
    edit("Section", "b");
    edit("Section", "a");
    // The editor opened for `a` now declares `b`. The update stores the text as `b` and leaves
    // section `a` as it was.
    retype("section b do nowhere");
    user.menu("Section/Update Section");
    EXPECT_EQ(user.child_caption(), "Section b");

    // No editor stands for `a` any longer, so a new one opens with the stored text.
    edit("Section", "a");
    EXPECT_EQ(user.child_text(), "section a exit");
    user.menu("Consult/Check Knowledge Base");
    user.ok();
    // Two editors now go by the name `b`. The caret must be set in the one that stored `nowhere`,
    // not in the older one with the former text.
    EXPECT_EQ(text_after_caret(), "nowhere");
    EXPECT_THAT(user.children(), ElementsAre("Section B", "Section b", "Section A"));
}

TEST_F(editors, closing_asks_about_what_differs_from_the_text_last_stored) {
    define("section Start exit");
    edit("Section", "Start");
    // Typing and undoing leaves the text as stored, so closing asks nothing.
    user.type(" ");
    user.menu("Edit/Undo");
    user.close_child();
    EXPECT_THAT(user.children(), IsEmpty());

    edit("Section", "Start");
    retype("section Start stop");
    user.menu("Section/Update Section");
    user.close_child();
    EXPECT_THAT(user.children(), IsEmpty());

    edit("Section", "Start");
    // The editor opened with `stop`, stores `exit` and then goes back to `stop`. That equals the
    // text it opened with but not the one last stored, so closing has to ask.
    retype("section Start exit");
    user.menu("Section/Update Section");
    retype("section Start stop");
    user.close_child();
    EXPECT_EQ(answer("No"), "ZOLT: Update start before closing");
    EXPECT_EQ(stored(object_kind::section, "start"), "section Start exit");
    EXPECT_THAT(user.children(), IsEmpty());
    // With the last editor closed there is nothing to update.
    EXPECT_FALSE(user.enabled("Section/Update Section"));
}

TEST_F(editors, cancel_and_a_failed_update_keep_the_editor_open) {
    create("Parameter", "first");
    create("Parameter", "second");
    create("Section", "s");
    user.activate("Parameter FIRST");
    user.close_child();
    EXPECT_EQ(answer("Cancel"), "ZOLT: Update first before closing");

    // Lacks the word after `type`, so Yes cannot store it and the closing stops with the error.
    retype("parameter first type");
    user.close_child();
    user.press("Yes");
    EXPECT_THAT(user.ok(), HasSubstr("expected"));
    EXPECT_EQ(user.children().size(), 3U);

    // The caret was left at the end, where the missing word belongs, so typing there completes the
    // text.
    user.type(" text");
    user.close_child();
    user.press("Yes");
    EXPECT_EQ(stored(object_kind::parameter, "first"), "parameter first type text");
    EXPECT_THAT(user.children(), ElementsAre("Parameter SECOND", "Section S"));
    // Another editor comes to the front, and the update command changes over to its kind.
    EXPECT_EQ(user.child_caption(), "Section S");
    EXPECT_TRUE(user.enabled("Section/Update Section"));
}

// The parameter is the menu path of the command that has to wait for the editors.
struct editors_before : editors, testing::WithParamInterface<const char*> {};

TEST_P(editors_before, only_yes_and_no_let_the_command_go_on) {
    // The section uses no parameter, so the consultation goes straight to its advice and a check
    // finds the parameters unused.
    define("section start advice 'Went on'");
    create("Parameter", "a");
    create("Parameter", "b");
    // A 7 is no type, so `b` cannot be updated.
    retype("parameter b type 7");
    create("Parameter", "c");

    user.menu(GetParam());
    // The first Cancel ends the command, and `b` and `c` are not asked about.
    EXPECT_EQ(answer("Cancel"), "ZOLT: Update a before consultation");
    EXPECT_EQ(user.dialog(), "");

    user.menu(GetParam());
    user.press("Yes");
    // `a` is stored by now, but the error in `b` stops the command before it gets to `c`.
    EXPECT_EQ(answer("Yes"), "ZOLT: Update b before consultation");
    user.ok();
    EXPECT_EQ(user.dialog(), "");
    EXPECT_EQ(text_after_caret(), "7");

    user.menu(GetParam());
    // `a` is not asked about again, since its text is stored. No passes over the faulty `b`
    // without storing it.
    EXPECT_EQ(answer("No"), "ZOLT: Update b before consultation");
    EXPECT_EQ(answer("Yes"), "ZOLT: Update c before consultation");
    // The check reports unused parameters and the consultation gives its advice; either shows that
    // the command went on.
    EXPECT_THAT(user.ok(), testing::AnyOf(HasSubstr("not used"), HasSubstr("Went on")));
    // The name stored last comes first, and `b` is absent because it was never updated.
    EXPECT_THAT(kb().parameters.names(), ElementsAre("c", "a"));
}

INSTANTIATE_TEST_SUITE_P(a, editors_before,
                         testing::Values("Consult/Check Knowledge Base",
                                         "Consult/Begin Consultation"));

TEST_F(editors, the_texts_of_an_insert_list_are_missed_in_the_order_they_are_shown) {
    // With both texts left out, the order of the messages shows which one the command looks for
    // first.
    dir.write("daruzar.edi", test::texts_without({"ins_act", "actlist"}));
    define("section Start exit");
    edit("Section", "Start");
    user.menu("Edit/Insert/Action Name");
    EXPECT_EQ(answer("OK"), "ZOLT: Missing symbol in ins_act:");
    EXPECT_EQ(answer("OK"), "ZOLT: Missing symbol in actlist:");
}

TEST_F(editors, the_insert_commands_put_their_choice_at_the_caret) {
    define("parameter Age type number\nsection Start exit");
    edit("Section", "Start");
    user.key("End");
    // Puts the word into the menu path, so "Action" gives `Edit/Insert/Action Name`, and takes the
    // item by a double click.
    const auto insert = [&](std::string_view what, std::string_view item) {
        user.menu(rt_format("Edit/Insert/% Name", what));
        user.double_click(item);
    };
    insert("Action", "advice ''");
    insert("Function", "abs(X)");
    insert("Parameter", "Age");
    user.menu("Edit/Insert/Picture Name");
    EXPECT_EQ(user.dialog(), "");
    // The picture command opened no dialog here. The name of a file is reached by a right click
    // instead, and its path is inserted between double quotes.
    user.click({20, 200}, wl_button::right);
    user.press("File Name");
    user.choose_file(dir.write("notes", ""));
    EXPECT_EQ(user.child_text(),
              "section Start exitadvice ''abs(X)age\"" + dir.path("notes") + '"');

    // Only a section's name leaves the editor marked when it is taken back.
    for (int step = 0; step < 4; ++step)
        user.menu("Edit/Undo");
    // Four insertions and four undos bring back the stored text, so the OK here is meant for the
    // report and not for a question about the editor.
    user.menu("Consult/Check Knowledge Base");
    user.ok();
    insert("Section", "Start");
    user.menu("Edit/Undo");
    EXPECT_EQ(user.child_text(), "section Start exit");
    user.close_child();
    EXPECT_EQ(answer("No"), "ZOLT: Update start before closing");
}

TEST_F(editors, the_edit_commands_follow_the_editor_as_it_changes) {
    user.menu("Title/New Title");
    EXPECT_EQ(user.child_caption(), "Title ");
    EXPECT_FALSE(user.enabled("Edit/Undo"));
    user.type("ab");
    EXPECT_TRUE(user.enabled("Edit/Undo"));
    EXPECT_FALSE(user.enabled("Edit/Cut"));
    // Cut needs a selection, so it is enabled now and disabled again once the selection has been
    // cut.
    user.key("Shift+Left");
    EXPECT_TRUE(user.enabled("Edit/Cut"));
    // Cuts the b from "ab". Pasted at the start it gives "ba", and one undo leaves "a", with the
    // paste waiting to be redone.
    user.key("Ctrl+X");
    EXPECT_FALSE(user.enabled("Edit/Cut"));
    user.key("Home");
    user.menu("Edit/Paste");
    EXPECT_EQ(user.child_text(), "ba");
    user.key("Alt+Backspace");
    EXPECT_EQ(user.child_text(), "a");
    EXPECT_TRUE(user.enabled("Edit/Redo"));
}

TEST_F(editors, a_faulty_block_of_a_file_is_repaired_in_an_editor_of_its_own) {
    // The first section is good and the second breaks off at 2, so the opening brings a syntax
    // error and then the notice that reading stopped.
    define("section a exit\nsection b\r\ndo 2");
    EXPECT_THAT(user.ok(), HasSubstr("expected"));
    EXPECT_THAT(user.ok(), HasSubstr("Reading aborted"));
    EXPECT_EQ(user.child_caption(), "Section ");
    EXPECT_EQ(text_after_caret(), "2");
    // Makes `a2` out of 2, which is a name and lets the block be stored.
    user.type("a");
    user.menu("Section/Update Section");
    // The editor took the name `b` with the update, so it is brought forward instead of a second
    // one being opened.
    edit("Section", "b");
    EXPECT_THAT(user.children(), ElementsAre("Section b"));
}

TEST_F(editors, a_text_file_is_offered_on_closing_but_not_before_a_check) {
    define("section start exit");
    user.menu("File/Open");
    // The no-break space and the carriage return must both survive the way through the editor and
    // back to the file.
    user.choose_file(dir.write("Notes.txt", "old\u00A0text\r\n"));
    EXPECT_EQ(user.child_caption(), "Text file NOTES.TXT");
    user.type("the ");
    // A text file has no part in the knowledge base, so its unsaved change must not hold up the
    // check. Closing does ask, and Yes writes the file.
    user.menu("Consult/Check Knowledge Base");
    EXPECT_THAT(user.ok(), HasSubstr("No errors found"));
    user.close_child();
    EXPECT_EQ(answer("Yes"), "ZOLT: Update notes.txt before closing");
    EXPECT_EQ(dir.read("Notes.txt"), "the old\u00A0text\r\n");
}

TEST_F(editors, a_new_font_is_for_this_editor_and_those_opened_later) {
    create("Section", "before");
    const wl_window before = wl_active_child();
    const wl_font usual = wl_window_font(before);
    create("Section", "chosen");
    user.menu("Edit/Font...");
    user.choose_font_size(20);
    // The fonts are compared as handles: the new one differs from the usual one, is passed on to
    // the next editor and leaves the earlier editor as it was.
    const wl_font chosen = wl_window_font(wl_active_child());
    EXPECT_NE(chosen, usual);
    create("Section", "after");
    EXPECT_EQ(wl_window_font(wl_active_child()), chosen);
    EXPECT_EQ(wl_window_font(before), usual);
}

TEST_F(editors, a_newcomer_builds_consults_saves_and_opens_a_knowledge_base) {
    user.menu("Title/New Title");
    user.type("What to wear");
    user.menu("Title/Update Title");
    EXPECT_THAT(user.ok(), HasSubstr("What to wear"));

    create("Section", "start");
    // Leaves the rest of the template below the line, so the rule goes in right after the heading.
    user.key("End");
    user.type("\nif raining advise 'Take an umbrella'");
    user.menu("Section/Update Section");
    EXPECT_THAT(user.ok(), HasSubstr("expected"));
    EXPECT_EQ(text_after_caret(), "advise 'Take an umbrella'");
    // The search text is typed first, and Tab moves on to its replacement. The corrected word lets
    // the update succeed.
    user.menu("Edit/Replace");
    user.type("advise");
    user.key("Tab");
    user.type("advice");
    user.press("Replace All");
    user.press("Close");
    user.menu("Section/Update Section");
    EXPECT_EQ(user.status_left(), "Section start saved");

    user.menu("Consult/Check Knowledge Base");
    EXPECT_THAT(user.ok(), HasSubstr("Parameter not defined"));
    EXPECT_THAT(text_after_caret(), testing::StartsWith("raining"));
    // The new parameter is in its editor only, so the next check asks about it and stores it on
    // Yes before looking for errors.
    create("Parameter", "raining");
    retype("parameter raining type boolean question 'Is it raining?'");
    user.menu("Consult/Check Knowledge Base");
    user.press("Yes");
    EXPECT_THAT(user.ok(), HasSubstr("No errors found"));

    // The yes or no has to be confirmed with OK before the advice appears. Run before saving and
    // after opening, it shows that the file carries the rules and the question.
    const auto consult = [&] {
        user.menu("Consult/Begin Consultation");
        EXPECT_THAT(answer("Yes"), HasSubstr("Is it raining?"));
        user.press("OK");
        EXPECT_THAT(user.ok(), HasSubstr("Take an umbrella"));
    };
    consult();

    user.menu("File/Save");
    user.choose_file(dir.path("weather"));
    // A fresh program has nothing left in memory, so the title and the advice below can only come
    // from the file.
    start();
    user.menu("File/Open");
    user.choose_file(dir.path("weather.kb"));
    EXPECT_THAT(user.ok(), HasSubstr("What to wear"));
    consult();
    user.menu("Title/Edit Title");
    EXPECT_EQ(user.child_text(), "What to wear");
}

} // namespace
} // namespace zolt
