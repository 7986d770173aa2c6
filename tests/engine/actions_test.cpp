/*
 * Runs small knowledge bases through whole sessions and compares what the user and the desktop get
 * with a written transcript, in which the lines with > are commands and the others are the
 * expected output. The first tests cover calls that reach files, programs and sound, calls without
 * effect, illegal calls and the clearing of values. The tests on values_file then save and restore
 * values, with files in a scratch directory.
 */
#include "support/full_disk.h"
#include "support/scratch_directory.h"
#include "support/transcript.h"

#include <gmock/gmock.h>

namespace zolt::test {
namespace {

using testing::HasSubstr;

// File names are found without regard to case, so NOTES.TXT opens Notes.txt. The command for edit
// is split at blanks outside the quotes and passed on as it stands: no shell runs, so $HOME and
// the semicolon stay plain text.
TEST(actions, reach_the_desktop) {
    const scratch_directory directory;
    directory.write("kb/Notes.txt", "Line one\r\nLine two");
    directory.write("kb/guide.hlp", "");
    transcript session(R"(
section start
call my_msg('Caption', 'Text')
call sound(50.0, 440)
call display('NOTES.TXT')
call hyperadvice('GUIDE.HLP', 12)
call system('')
call system('edit "my notes"; $HOME')
call system('REPORT now')
call system('missing 1')
)");
    // The knowledge base itself is not written; its path is enough to place it in the directory of
    // the two files.
    session.kb.curfname = directory.path("kb/desk.kb");
    // Only these programs can be started, so missing 1 fails. The box about the activated
    // application comes first even then.
    session.programs = {"edit", directory.write("kb/report", "")};
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        box Caption: Text
        tone: 440 Hz for 50/100 s
        file Notes.txt: Line one
        | Line two
        help: guide.hlp at 12
        started: the terminal
        box ZOLT: Application activated - click OK to proceed with the ZOLT session
        started: [edit] [my notes;] [$HOME]
        box ZOLT: Application activated - click OK to proceed with the ZOLT session
        started: [report] [now]
        box ZOLT: Application activated - click OK to proceed with the ZOLT session
        box ZOLT: Can't execute missing 1
        | Winexec error: No such file or directory
        > continue
        > define section start call display('missing.txt')
        > begin
        box ZOLT: missing.txt
        | The file does not exist.
        | Check its name and its directory.
        box Error: Error in procedure call. Illegal arguments
        | display(missing.txt)
    )");
    // A command of blanks counts as an empty one and asks for a terminal. Without one, the message
    // names all the candidates.
    session.has_terminal = false;
    EXPECT_TRANSCRIPT(session, R"(
        > define section start call system(' ')
        > begin
        box ZOLT: Can't execute xdg-terminal-exec, x-terminal-emulator, gnome-terminal, konsole, xfce4-terminal, xterm
        | Winexec error: No such file or directory
    )");
}

TEST(actions, some_do_nothing_and_the_illegal_ones_are_reported) {
    // The advice is the only output expected, which shows that none of the calls before it leaves
    // a trace or stops the statement.
    transcript idle(R"(
section start
(call clear_dialog(), call clear_dialogue(), call opengraph(), call closegraph(), call pause(),
 call bgi_pic(1), call bgi_pic_x('a'), call set_colordef(1, 2), call showpic('a'), advice 'Done')
)");
    EXPECT_TRANSCRIPT(idle, "> begin\nadvice: Done");

    // Some of these names are legal with other arguments: pause(1) is refused, while pause() above
    // does nothing. An illegal call is reported and the statement goes on to its advice.
    for (std::string call :
         {"show_mdi_window('a')", "dde_install()", "dde_uninstall()", "dde_execute(1,'a')",
          "dde_poke_number(1,'a',2)", "dde_poke(1,'a','b')", "dde_terminate(1)",
          "dde_terminate_all()", "pause(1)", "showpic(1)", "system(1)", "sound(2.5,440)",
          "hyperadvice('a',1.5)", "my_msg('a',1)", "clear_all(1)"}) {
        transcript session(rt_format("section start call % advice 'Done'", call));
        // The box shows text arguments without their quotes.
        std::erase(call, '\'');
        EXPECT_TRANSCRIPT(session, rt_format(R"(
            > begin
            box Error: Error in procedure call. Illegal arguments
            | %
            advice: Done)",
                                             call));
    }
}

// Clearing a leaves b alone: after the answers 1 and 2 the advice is 12, and once a is asked again
// and answered with 3 it is 32. The call names A, so case does not matter. Only clear_all makes b
// a question again.
TEST(actions, cleared_values_are_asked_again) {
    transcript session(R"(
section start
(call clear_value(a), advice a b, call clear_value(A), advice a b, call clear_all(), advice b)
parameter a type text question 'a?'
parameter b type text question 'b?'
)");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        question: a?
        > answer 1
        question: b?
        > answer 2
        advice: 12
        question: a?
        > answer 3
        advice: 32
        question: b?
    )");
}

// The section assigns kept and Size before it restores, so the list of values shows whether the
// file replaced them, left them alone or was refused.
struct values_file : testing::Test {
    scratch_directory directory;
    transcript session{R"(
section start
(assign kept := 1, assign Size := 2, call restore_values('VALUES.DAT'))
parameter kept type number
parameter Size type number
)"};

    // This name is written at the end of a values file and compared when one is read.
    values_file() { session.kb.curfname = "shop.kb"; }
};

TEST_F(values_file, is_written_and_read_back) {
    // The new section start assigns nothing, so Size has to be asked. The rule of note puts a line
    // break and quotes into its value, which the file must bring back unchanged.
    EXPECT_TRANSCRIPT(session, R"(
        > define parameter note type text rules 'a' & '"b"'.
        > define section start if size > 0 and note <> '' call save_values('values.dat')
        > begin
        question: What is the value of  Size?
        > answer 2.5
    )");
    // A copy, because the restoring below works on the same store.
    const std::vector<evalue> saved(session.kb.values.begin(), session.kb.values.end());
    const std::string file = directory.read("values.dat");
    EXPECT_TRUE(file.starts_with("evalue(\"Size\",float(2.5),question)\r\n")) << file;
    EXPECT_TRUE(file.ends_with("\r\nmem(\"curfname\",\"shop.kb\")\r\n")) << file;

    EXPECT_TRANSCRIPT(session, "> define section start call restore_values('values.dat')\n> begin");
    EXPECT_EQ(std::vector(session.kb.values.begin(), session.kb.values.end()), saved);
}

// A value that a string constant gave is kept with a line feed alone in the files of older
// versions, and is the same text as the one a text rule gives.
TEST_F(values_file, keeps_a_line_break_as_a_text_rule_gives_it) {
    directory.write("VALUES.DAT", "evalue(\"u\",str(\"a\\nb\"),assign(\"start\"))\n"
                                  "mem(\"curfname\",\"shop.kb\")");
    // The comparison needs both values, and the length 4 counts a, the two characters of the line
    // break and b. The section then saves, so the new file shows how each of them is written.
    EXPECT_TRANSCRIPT(session, R"(
        > define parameter t type text rules 'a' & 'b'.
        > define parameter u type text
        > define section start call restore_values('values.dat') if t = u and strlen(u) = 4 advice 'The same' call save_values('again.dat')
        > begin
        advice: The same
    )");
    const std::string file = directory.read("again.dat");
    EXPECT_THAT(file, HasSubstr(R"(evalue("u",str("a\r\nb"),assign("start")))")) << file;
    EXPECT_THAT(file, HasSubstr(R"(evalue("t",str("a\r\nb"),rule(1)))")) << file;
}

// Shop.kb and shop.kb differ in case alone, and that is enough to make the value alien. SIZE
// replaces the assigned Size and brings its own spelling, while kept, which the file does not
// mention, stays.
TEST_F(values_file, of_another_knowledge_base_gives_alien_values) {
    directory.write("values.dat",
                    "evalue(\"SIZE\",int(7),question)\nmem(\"curfname\",\"Shop.kb\")");
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        > values
        value: SIZE = 7 (alien)
        value: kept = 1 (assigned in start)
    )");
    // Reading the file must not take over the name that it holds.
    EXPECT_EQ(session.kb.curfname, "shop.kb");
}

// The file is taken as a whole or not at all. Its first line is a good value for Size, but the
// line after it is refused, so Size stays 2.
TEST_F(values_file, that_is_missing_or_holds_anything_else_changes_nothing) {
    const std::string unchanged = R"(
        > values
        value: kept = 1 (assigned in start)
        value: Size = 2 (assigned in start)
    )";
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        box ZOLT: VALUES.DAT
        | The file does not exist.
        | Check its name and its directory.)" +
                                   unchanged);

    for (const std::string line : {"paragraph(\"start\",2,c_bool(true,0),[exit])", "kb_modified"}) {
        directory.write("VALUES.DAT", "evalue(\"Size\",int(7),question)\n" + line);
        EXPECT_TRANSCRIPT(session, R"(
            > begin
            box ZOLT: Errorcode:1407,In file:VALUES.DAT, Pos:33 Msg:The name is not one that may stand here.)" +
                                       unchanged);
        // The statement in the file must not have reached the section either.
        EXPECT_EQ(session.kb.paragraphs_of("start").size(), 1);
    }
}

// The backslash and the capitals lead to data/values.dat. The failed save shows the cause first
// and then the call, and the old content must survive it.
TEST_F(values_file, that_cannot_be_written_stays_whole) {
    directory.write("data/values.dat", "old");
    const full_disk disk(4);
    EXPECT_TRANSCRIPT(session, R"(
        > define section start call save_values('DATA\VALUES.DAT')
        > begin
        box ZOLT: DATA\VALUES.DAT
        | There is no room for the file.
        | Free some space on the disk, or choose another one.
        box Error: Error in procedure call. Illegal arguments
        | save_values(DATA\VALUES.DAT)
    )");
    EXPECT_EQ(directory.read("data/values.dat"), "old");
}

} // namespace
} // namespace zolt::test
