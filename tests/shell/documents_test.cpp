/*
 * Drives the program through its menus and dialogs to check what opening, saving, replacing and
 * closing do to files and to changes not yet saved. A test writes its files to `dir`, starts the
 * program on them, and then compares captions, status lines, dialogs and the bytes on disk.
 * `start` may be called again within a test and gives a fresh program. Dialogs have to be answered
 * in the order they come up, and `user.ok()` hands back the text of the one it answers, so an
 * extra or missing message shifts the steps after it.
 */
#include "platform/wl/task_window.h"
#include "shell/program_test.h"
#include "support/full_disk.h"

namespace zolt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Kept with carriage returns and line feeds, because tests compare it byte for byte with the file
// and its backup.
constexpr std::string_view cars = "section(\"section start exit\",\"start\",[])\r\n"
                                  "paragraph(\"start\",1,c_bool(true,0),[exit])\r\n";
constexpr std::string_view save_question = "ZOLT: Save current knowledge base in CARS.KB";

struct documents_test : test::program_test {
    void start_with_cars() {
        dir.write("cars.kb", cars);
        start("cars.kb");
    }

    /// Changes section "start" in its editor, and leaves it at that.
    void type_a_change() {
        // The OK takes the list as it opens, which is enough because `cars` has a single section.
        user.menu("Section/Edit Section");
        user.ok();
        user.type("/* changed */ ");
    }

    // The update moves the change from the editor into the knowledge base, so the question that
    // follows is the one about saving. After `type_a_change` alone it is the one about the editor.
    void change_kb() {
        type_a_change();
        user.menu("Section/Update Section");
    }

    // Stops after the OK of the New dialog. If something unsaved is in the way, its question is
    // left open for the caller.
    void create(std::string_view kind) {
        user.menu("File/New");
        user.press(kind);
        user.ok();
    }

    // Callers pass a name inside `dir` or the full path that `dir.write` returned.
    void open(std::string_view file) {
        user.menu("File/Open");
        user.choose_file(dir.path(file));
    }

    // Has to be asked before `kb()` in a condition where the program may have ended, as in
    // `running() && kb().kb_modified`.
    static bool running() { return wl_task_window() != wl_window::none; }
};

TEST_F(documents_test, the_command_line_names_the_first_knowledge_base) {
    start_with_cars();
    EXPECT_EQ(user.caption(), "ZOLT - CARS.KB");
    EXPECT_EQ(user.status_left(), "Entered Knowledge Base:  CARS.KB");
    EXPECT_EQ(kb().curfname, "cars.kb");

    // A text base given on the command line is parsed at once, without the choice that File/Open
    // offers for one.
    dir.write("text.kbt", "section start exit");
    start("text.kbt");
    EXPECT_THAT(kb().sections.names(), ElementsAre("start"));

    dir.write("bad.kb", std::string(cars) + "junk");
    // No file, a missing file, a file with junk after a good section and a missing file behind an
    // option all end in the same empty, untitled knowledge base.
    for (const std::string line : {"", "missing.kb", "bad.kb", "-ppics/ missing.kb"}) {
        start(line);
        if (line == "bad.kb" || line.starts_with("-p")) {
            // The message is expected to name the file alone. In `-ppics/ missing.kb` the space is
            // at 7, so the name starts at 8; `bad.kb` has no space, and `npos + 1` wraps to 0,
            // which keeps the whole line.
            EXPECT_THAT(user.ok(), HasSubstr(line.substr(line.find(' ') + 1)));
        }
        EXPECT_EQ(user.caption(), "ZOLT - UNTITLED.KB");
        EXPECT_EQ(user.status_left(), "New knowledge base UNTITLED.KB");
        EXPECT_FALSE(kb().kb_not_empty());
    }
}

TEST_F(documents_test, the_title_is_shown_on_opening_and_on_request_as_text_or_picture) {
    // The file holds a backslash and an n, which reading turns into the line break expected below.
    // A star followed by a space starts no picture name, so the title is shown as text.
    dir.write("a.kb", "title(\"* two words *\\nand more\")");
    start("a.kb");
    EXPECT_THAT(user.ok(), HasSubstr("* two words *\nand more"));
    // Saving must not bring up the title again.
    user.menu("File/Save");
    EXPECT_FALSE(user.modal_dialog_open());

    // A name between two stars is taken for a picture even after a leading space, so the name does
    // not appear as text in the dialog.
    kb().title = " *logo* and more";
    user.menu("Title/Show Title");
    EXPECT_THAT(user.ok(), Not(HasSubstr("logo")));

    // A name begins with a letter, so this is a star, an underscore and a name.
    kb().title = "*_x*";
    user.menu("Title/Show Title");
    EXPECT_THAT(user.ok(), HasSubstr("*_x*"));
}

TEST_F(documents_test, save_writes_the_file_and_save_as_asks_for_another) {
    start_with_cars();
    change_kb();
    // The file is known already, so F2 writes without a dialog, and the former contents move to
    // the backup.
    user.key("F2");
    EXPECT_EQ(user.status_left(), "Knowledge Base saved in  CARS.KB");
    EXPECT_EQ(dir.read("cars.BAK"), cars);
    EXPECT_FALSE(kb().kb_modified);

    user.menu("File/Save as..");
    EXPECT_THAT(user.dialog(), StartsWith("Save As "));
    user.press("Cancel");
    EXPECT_EQ(user.status_left(), "Save As Knowledge base cancelled");

    user.menu("File/Save as..");
    // An extension that is not one of a knowledge base is refused, and the current name stays as
    // it was.
    user.choose_file("cars.doc");
    EXPECT_THAT(user.ok(), HasSubstr("was not saved"));
    EXPECT_EQ(user.caption(), "ZOLT - CARS.KB");

    dir.write("sub/old.kb", "old");
    user.menu("File/Save as..");
    // The extension is added before the check for an existing file; otherwise `sub/old` would seem
    // to be free and `old.kb` would be overwritten unasked.
    user.choose_file("sub/old");
    EXPECT_THAT(user.dialog(), HasSubstr("old.kb already exists"));
    user.press("Yes");
    EXPECT_EQ(dir.read("sub/old.kb"), dir.read("cars.kb"));

    // The dialog starts where the last file was chosen.
    user.menu("File/Save as..");
    user.choose_file("Text.KBT");
    // The extension picks the text format whatever its case. The section's source stands behind a
    // line that opens its block, without the facts that a `.kb` file adds.
    EXPECT_EQ(dir.read("sub/Text.KBT"), "\r\n#s\r\n/* changed */ section start exit");
    EXPECT_EQ(kb().curfname, dir.path("sub/Text.KBT"));

    // A name without an extension takes that of the kind of file chosen for it.
    user.menu("File/Save as..");
    user.choose_file("plain", "Text base");
    EXPECT_EQ(dir.read("sub/plain.kbt"), dir.read("sub/Text.KBT"));
    user.menu("File/Save as..");
    // With no kind to go by, the name gets `.kb` and the facts format, although the file saved
    // just before was a text base.
    user.choose_file("other", "All files");
    EXPECT_EQ(dir.read("sub/other.kb"), dir.read("sub/old.kb"));
}

// A facts file keeps a line break of a string constant as a line feed alone, as it was typed, and
// a text rule gives it with a carriage return before it. Both are one text.
TEST_F(documents_test, a_facts_file_keeps_its_line_breaks_and_consults_them_as_one_text) {
    // The line feeds inside the strings are written as a backslash and an n, while the carriage
    // return in a source text stands there as a raw byte. The constants beside the sources have no
    // carriage return.
    const std::string lines =
        "vars(\"parameter u type text\",\"u\",\"\",[],[],phrase,phrase([]),\"\")\r\n"
        "vars(\"parameter t type text rules 'a\r\\nb'.\",\"t\",\"\",[],[],phrase,"
        "phrase([str([c_str(\"a\\nb\",28)])]),\"\")\r\n"
        "section(\"section start\r\\nassign u := 'a\r\\nb'\r\\nif t = 'a\r\\nb' and t = u advice "
        "'The same'\r\\n\",\"start\",[c_str(\"\",0)])\r\n"
        "paragraph(\"start\",1,c_bool(true,0),[assign(\"u\",21,c_str(\"a\\nb\",26))])\r\n"
        "paragraph(\"start\",2,and_(rel(c_var(\"t\",35),eq,c_str(\"a\\nb\",39)),"
        "rel(c_var(\"t\",49),eq,c_var(\"u\",53))),[display([c_str(\"The same\",62)])])\r\n";
    start(dir.write("lines.kb", lines));
    user.menu("Consult/Begin Consultation");
    // The advice needs both comparisons to hold: `t` gets its value from its own rule, `u` from
    // the assignment, and `t` is also compared with a constant. A carriage return left in just one
    // of them would make the rule fail.
    EXPECT_EQ(user.ok(), "Advice: The same");
    user.menu("File/Save");
    EXPECT_EQ(user.status_left(), "Knowledge Base saved in  LINES.KB");
    // Reading and saving must give back the same bytes, so neither form of line break may be
    // turned into the other.
    EXPECT_EQ(dir.read("lines.kb"), lines);
}

TEST_F(documents_test, every_command_that_drops_a_changed_knowledge_base_asks_first) {
    dir.write("other.kb", "");
    const std::pair<std::string_view, std::function<void()>> commands[] = {
        {"New knowledge base", [&] { create("Knowledge Base"); }},
        {"Open knowledge base", [&] { open("other.kb"); }},
        {"Open knowledge base", [&] { user.menu("File/Exit"); }},
        {"Open knowledge base", [&] { user.close_task_window(); }},
    };
    for (const auto& [status, command] : commands) {
        for (const std::string_view reply : {"Yes", "No", "Cancel"}) {
            SCOPED_TRACE(reply);
            // Writes `cars.kb` anew and restarts, so a file saved under Yes or a program ended by
            // the last command does not affect the next round.
            start_with_cars();
            change_kb();
            command();
            EXPECT_EQ(user.dialog(), save_question);
            EXPECT_EQ(user.status_left(), status);
            user.press(reply);
            // Only Yes may touch the file. After Yes or No the program has either ended or holds
            // an empty knowledge base, and `running()` in front covers the first case; after
            // Cancel the changed one is still there.
            EXPECT_EQ(dir.read("cars.kb") != cars, reply == "Yes");
            EXPECT_EQ(running() && kb().kb_not_empty(), reply == "Cancel");
            EXPECT_EQ(running() && kb().kb_modified, reply == "Cancel");
        }
    }
}

TEST_F(documents_test, a_save_that_is_cancelled_or_fails_stops_the_closing) {
    start();
    // Changed without any editor, so the first question is the one about saving.
    kb().title = "Cars";
    kb().kb_modified = true;
    user.menu("File/Exit");
    EXPECT_THAT(user.dialog(), HasSubstr("UNTITLED.KB"));
    // An untitled knowledge base has no file to go to, so Yes opens the file dialog, and
    // cancelling that must cancel the exit too.
    user.press("Yes");
    EXPECT_EQ(user.status_left(), "Save Knowledge base");
    user.press("Cancel");
    ASSERT_TRUE(running());

    start_with_cars();
    change_kb();
    user.menu("File/Exit");
    {
        // The disk is full only while `disk` lives. The block holds just the press that writes,
        // and the message is answered with room again.
        const test::full_disk disk(10);
        user.press("Yes");
    }
    EXPECT_THAT(user.ok(), AllOf(HasSubstr("cars.kb"), HasSubstr("no room")));
    ASSERT_TRUE(running());
    EXPECT_EQ(user.status_left(), "Ready");

    // Now the file itself refuses to be written, and three messages naming it have to be answered
    // before the program gives up.
    std::filesystem::permissions("cars.kb", std::filesystem::perms::owner_read);
    user.menu("File/Exit");
    user.press("Yes");
    for (int tries = 0; tries < 3; ++tries)
        EXPECT_THAT(user.ok(), HasSubstr("cars.kb"));
    EXPECT_TRUE(running() && kb().kb_modified);
    // Checked after both failures: a save that breaks off must leave the former contents in place.
    EXPECT_EQ(dir.read("cars.kb"), cars);
}

TEST_F(documents_test, editors_are_asked_before_the_save_question) {
    dir.write("other.kb", "");
    start_with_cars();
    // The change is still in the editor only, so the first question is about the editor and Cancel
    // there stops the opening.
    type_a_change();
    open("other.kb");
    user.press("Cancel");
    EXPECT_EQ(user.caption(), "ZOLT - CARS.KB");

    // The question mark makes the section unparsable. Yes then fails to update it, and the exit
    // stops at the syntax error.
    user.type("?");
    user.menu("File/Exit");
    user.press("Yes");
    user.ok();
    ASSERT_TRUE(running());

    // The failed update left the caret on the question mark, so Del repairs the text.
    user.key("Del");
    open("other.kb");
    // This Yes updates the section. That changes the knowledge base, and only then is there a
    // reason for the save question.
    user.press("Yes");
    EXPECT_EQ(user.dialog(), save_question);
    user.press("Yes");
    EXPECT_THAT(dir.read("cars.kb"), HasSubstr("changed"));
    EXPECT_THAT(user.children(), IsEmpty());
    EXPECT_FALSE(kb().kb_not_empty());
}

TEST_F(documents_test, after_a_failed_open_no_file_can_be_written_over_unasked) {
    dir.write("bad.kb", "junk");
    // The first block parses and the second does not, so reading stops halfway.
    dir.write("bad.kbt", "section start exit\n#p\nparameter broken");
    start_with_cars();
    open("bad.kb");
    EXPECT_THAT(user.ok(), HasSubstr("bad.kb"));
    EXPECT_EQ(user.caption(), "ZOLT - UNTITLED.KB");

    open("bad.kbt");
    // The first OK accepts the offered way of reading a text base, the next answers the syntax
    // error, and the last the notice that reading stopped.
    user.ok();
    EXPECT_EQ(user.status_right(), "Syntax Error !");
    user.ok();
    EXPECT_THAT(user.ok(), HasSubstr("bad.kbt\nReading aborted"));
    EXPECT_EQ(user.child_text(), "parameter broken");
    EXPECT_EQ(user.caption(), "ZOLT - UNTITLED.KB");
    // What was read before the faulty block is kept. It is only part of the file, so the name is
    // not taken over and Save has to ask for one instead of writing over `bad.kbt`.
    EXPECT_THAT(kb().sections.names(), ElementsAre("start"));
    user.menu("File/Save");
    EXPECT_THAT(user.dialog(), StartsWith("Save "));
    user.press("Cancel");
}

TEST_F(documents_test,
       a_facts_file_that_makes_no_sense_can_be_looked_at_and_closed_with_its_windows) {
    // Well formed enough to be loaded, though its contents make no sense. The commands below must
    // cope with that, whatever messages they bring.
    start(dir.write("odd.kb", dir.read(test::source_path("fuzz/corpus/facts_file/nonsense"))));
    user.ok();
    for (const char* path : {"Consult/Show Knowledge Base", "Parameter/List All Parameters",
                             "Section/List All Sections", "Parameter/List Parameters With a Value",
                             "Parameter/Draw Parameter Tree", "Section/Draw Section Tree",
                             "Parameter/Edit Parameter", "Consult/Check Knowledge Base"}) {
        user.menu(path);
        while (user.modal_dialog_open())
            user.ok();
    }
    // Some of the eight commands may end in a message only, but at least six windows must be open,
    // or the closing below would prove little.
    EXPECT_GE(user.children().size(), 6U);
    create("Knowledge Base");
    EXPECT_THAT(user.children(), IsEmpty());
}

TEST_F(documents_test, the_pictures_follow_the_knowledge_base) {
    // Only a directory with a database has one to pack.
    const auto has_pictures = [&] {
        // Removes the backup of an earlier call, so that its presence afterwards tells of this
        // packing alone.
        std::filesystem::remove("picdba.bak");
        user.menu("Pictures/Pack Pictures Database");
        user.cancel_modal_dialogs();
        return std::filesystem::exists("picdba.bak");
    };
    // The same knowledge base lies in two directories, and only `pics` gets a database, so the
    // difference comes from the place of the file.
    dir.write("pics/cars.kb", cars);
    dir.write("cars.kb", cars);
    start("pics/cars.kb");
    user.menu("Pictures/Pictures Database");
    user.press("Yes");
    user.cancel_modal_dialogs();
    EXPECT_THAT(dir.entries("pics"), testing::Contains("pictures.dba"));

    user.menu("File/Save as..");
    // Saving to a directory without a database leaves the pictures behind.
    user.choose_file(dir.path("copy"));
    EXPECT_FALSE(has_pictures());
    open("pics/cars.kb");
    EXPECT_TRUE(has_pictures());
    create("Knowledge Base");
    EXPECT_FALSE(has_pictures());

    // The option ties the pictures to `pics/` although `cars.kb` lies outside it, and a plain save
    // must not undo that.
    start("-ppics/ cars.kb");
    user.menu("File/Save");
    EXPECT_TRUE(has_pictures());
}

TEST_F(documents_test, a_knowledge_base_opens_beside_a_pictures_database_that_does_not) {
    constexpr std::string_view refused = "Can't open the picture database";
    dir.write("pics/cars.kb", cars);
    // A good database is created and in use first, so the bad one is met while another has to give
    // way.
    start("pics/cars.kb");
    user.menu("Pictures/Pictures Database");
    user.press("Yes");
    user.cancel_modal_dialogs();

    dir.write("bad/cars.kb", cars);
    dir.write("bad/pictures.dba", "not a database");
    open("bad/cars.kb");
    EXPECT_THAT(user.ok(), HasSubstr(refused));
    EXPECT_EQ(user.status_left(), "Entered Knowledge Base:  CARS.KB");
    EXPECT_THAT(kb().sections.names(), ElementsAre("start"));
    // Both commands report the refusal again, once, and leave nothing else open. They must not
    // fall back on the database used before.
    for (const char* command : {"Pictures/Pictures Database", "Pictures/Pack Pictures Database"}) {
        user.menu(command);
        EXPECT_THAT(user.ok(), HasSubstr(refused));
        EXPECT_FALSE(user.modal_dialog_open());
    }
    EXPECT_EQ(dir.read("bad/pictures.dba"), "not a database");
}

TEST_F(documents_test, a_text_file_is_untitled_until_it_is_saved) {
    start_with_cars();
    create("Text File");
    create("Text File");
    EXPECT_THAT(user.children(), ElementsAre("Text file UNTITLED1.TXT", "Text file UNTITLED2.TXT"));
    // Goes to the second file, the one in front. The first stays empty, and so brings no question
    // on exit.
    user.type("one");
    user.menu("File/Save");
    EXPECT_EQ(user.status_left(), "Save Text file");
    // The name gets `.txt`, and the editor takes it over, so the Yes on exit writes there without
    // a file dialog.
    user.choose_file("a rather long name");
    EXPECT_EQ(user.child_caption(), "Text file A RATHER LONG NAME.TXT");
    EXPECT_EQ(user.status_left(), "Text saved in  A RATHER LONG NAME.TXT");

    user.type(" two");
    user.menu("File/Exit");
    user.press("Yes");
    EXPECT_FALSE(running());
    EXPECT_EQ(dir.read("a rather long name.txt"), "one two");
}

TEST_F(documents_test, a_text_base_can_be_read_to_an_editor_instead) {
    // The byte 86 hex is shown as å and has to come back as the same byte, not as UTF-8.
    dir.write("a long name.vbt", "Bl\x86\r\n");
    start_with_cars();
    // Reading to an editor replaces nothing, so no save question may come up in spite of this
    // change.
    change_kb();
    open("a long name.vbt");
    user.press("Read to editor");
    user.ok();
    EXPECT_EQ(user.child_text(), "Blå\n");
    user.type("#");
    // Save goes to the text file in front, which is why the knowledge base still counts as changed
    // below.
    user.menu("File/Save");
    EXPECT_EQ(dir.read("a long name.vbt"), "#Bl\x86\r\n");
    EXPECT_TRUE(kb().kb_modified);
    EXPECT_EQ(user.caption(), "ZOLT - CARS.KB");
}

TEST_F(documents_test, a_dialog_log_records_the_title_on_opening_and_is_saved_and_opened_again) {
    dir.write("a.kb", "title(\"Cars\")");
    start();
    create("Dialog");
    user.press("Advice");
    user.ok();
    EXPECT_EQ(user.status_left(), "New dialog  UNTITLED.LOG");
    // Opening shows the title and the log records it. Showing it again by the menu adds nothing,
    // so the saved file has one `saveobject` line.
    open("a.kb");
    user.ok();
    user.menu("Title/Show Title");
    user.ok();

    // With a knowledge base and a log both open, Save has to ask which one is meant. A plain OK
    // takes the knowledge base.
    user.menu("File/Save");
    user.press("Cancel");
    EXPECT_EQ(user.status_left(), "Save knowledge base or dialog cancelled");
    user.menu("File/Save");
    user.ok();
    EXPECT_EQ(user.status_left(), "Knowledge Base saved in  A.KB");
    user.menu("File/Save");
    user.press("Dialog");
    user.ok();
    user.choose_file("run");
    EXPECT_EQ(user.status_left(), "Dialog saved in  RUN.LOG");
    EXPECT_EQ(dir.read("run.log"),
              "saveobject(\"\",str(\"Cars\"))\r\nsave_log_choices(1,1,0,1)\r\n");

    // The log is recognised by its extension in capitals too, and it takes the place of the one
    // that was open.
    open(dir.write("copy.LOG", dir.read("run.log")));
    EXPECT_THAT(user.children(), ElementsAre("Dialog COPY.LOG"));
    EXPECT_EQ(user.status_left(), "Entered dialog:  COPY.LOG");

    // What could be read is shown, but the log is not announced as loaded.
    open(dir.write("cut.log", "saveobject(\"\",str(\"Cars\"))\r\nsaveobj"));
    EXPECT_THAT(user.ok(), HasSubstr("cut.log"));
    EXPECT_THAT(user.children(), ElementsAre("Dialog CUT.LOG"));
    EXPECT_NE(user.status_left(), "Entered dialog:  CUT.LOG");
}

TEST_F(documents_test, a_changed_dialog_log_is_never_dropped_unasked) {
    dir.write("a.kb", "title(\"Cars\")");
    start();
    create("Dialog");
    user.ok();
    // The title shown on opening goes into the log, which makes it changed without a consultation.
    open("a.kb");
    user.ok();

    // Cancel must hold the old log against a new one, against another file, and on exit even after
    // Yes, when the file dialog is cancelled.
    create("Dialog");
    user.press("Cancel");
    open(dir.write("other.log", ""));
    user.press("Cancel");
    user.menu("File/Exit");
    user.press("Yes");
    user.press("Cancel");
    ASSERT_TRUE(running());
    EXPECT_THAT(user.children(), ElementsAre("Dialog UNTITLED.LOG"));
    EXPECT_EQ(kb().title, "Cars");

    user.menu("File/Exit");
    user.press("Yes");
    user.choose_file("run");
    EXPECT_FALSE(running());
    EXPECT_THAT(dir.read("run.log"), HasSubstr("Cars"));
}

} // namespace
} // namespace zolt
