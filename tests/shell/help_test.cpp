/*
 * Opens help through menu commands, a dialog's Help button, F1 and hyperadvice calls, and checks
 * which page the viewer then shows. The fixture's user works the program, while its reader, built
 * on that same user, follows links and presses buttons in the viewer. A page reads as "Help -
 * file: text", and as an empty string when no viewer is open. Several tests write small help files
 * into the scratch directory first.
 */
#include "driver/help_reader.h"
#include "shell/consultation_test.h"

namespace zolt {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct help : test::consultation_test {
    test::help_reader reader{user};

    // The call is the first thing the start section does, so beginning the consultation leads
    // straight to the help page or to its error message.
    void hyperadvice(const std::string& file, int topic) {
        define(rt_format("section start call hyperadvice('%', %)", file, topic));
        begin();
    }
};

TEST_F(help, the_commands_open_their_topics_in_one_viewer_that_ends_with_the_program) {
    EXPECT_EQ(reader.page(), "");
    user.menu("Help/Contents");
    EXPECT_THAT(reader.page(), StartsWith("Help - zolt16.hlp: ZOLT Help\n"));
    user.menu("Help/Users Guide");
    EXPECT_THAT(reader.page(), StartsWith("Help - zolt16.hlp: Users Guide\n"));
    user.menu("Help/Knowledge Representation");
    EXPECT_THAT(reader.page(), StartsWith("Help - zolt16.hlp: Knowledge Representation\n"));

    reader.press("Close");
    EXPECT_EQ(reader.page(), "");
    // The viewer is opened once more so that there is one to end with the program.
    user.menu("Help/Contents");
    stop();
    EXPECT_EQ(reader.page(), "");
}

TEST_F(help, links_back_and_contents_work_while_the_dialog_that_asked_for_help_is_modal) {
    user.menu("File/New");
    user.press("Help");
    reader.follow("The menus");
    EXPECT_THAT(reader.page(), HasSubstr(": The menus\n"));
    reader.press("Contents");
    // The second press, made on the contents page itself, adds no step to the history: a single
    // Back returns to "The menus".
    reader.press("Contents");
    EXPECT_THAT(reader.page(), HasSubstr(": ZOLT Help\n"));
    reader.press("Back");
    EXPECT_THAT(reader.page(), HasSubstr(": The menus\n"));
    reader.press("Back");
    // One step back reaches "Users Guide", and the other finds nothing earlier and stays there.
    reader.press("Back");
    EXPECT_THAT(reader.page(), HasSubstr(": Users Guide\n"));

    EXPECT_TRUE(user.modal_dialog_open());
    user.press("Cancel");
    EXPECT_THAT(reader.page(), HasSubstr(": Users Guide\n"));
}

TEST_F(help, a_modal_dialog_still_blocks_every_other_window) {
    define("section start if sure advice 'So.'\nparameter sure type boolean explanation 'Well?'");
    begin();
    user.press("Explain");
    // The focus is forced onto the task window, so it is the open message that keeps F1 from
    // working, not a missing focus. The same two steps open help once the message is gone.
    user.run([] { wl_focus_window(wl_task_window()); });
    user.key("F1");
    EXPECT_EQ(reader.page(), "");
    user.ok();

    user.run([] { wl_focus_window(wl_task_window()); });
    user.key("F1");
    EXPECT_NE(reader.page(), "");
}

TEST_F(help, hyperadvice_reports_a_missing_file_or_topic) {
    // The byte 0x82 is é in the DOS code pages 437 and 850, which the expected "café" relies on.
    // Topic 7 occurs twice; the first one counts, and it ends where the next anchor begins, so
    // "Again" is not on the page.
    dir.write("own.hlp", "Contents\r\n<a id=\"7\"></a> \r\ncaf\x82\r\n<a id=\"7\"></a>\r\nAgain");
    hyperadvice("none.hlp", 7);
    EXPECT_THAT(user.ok(), HasSubstr("none.hlp\nThe file does not exist."));
    hyperadvice("own.hlp", 8);
    EXPECT_THAT(user.ok(), HasSubstr("own.hlp#8\nThe help file has no topic with this number."));
    EXPECT_EQ(reader.page(), "");

    hyperadvice("own.hlp", 7);
    EXPECT_EQ(reader.page(), "Help - own.hlp: café");
    // The scratch directory has no file of this name, so the program's own help answers, whatever
    // the letter case.
    hyperadvice("ZOLT16.HLP", 50);
    EXPECT_THAT(reader.page(), HasSubstr(": Users Guide\n"));
}

TEST_F(help, a_file_beside_the_knowledge_base_can_be_read_while_advice_waits) {
    dir.write("kb/Help/Own.hlp", "See [more](#3).\n<a id=\"3\"></a>\nMore");
    // The path is taken from the directory of the knowledge base, with a backslash and other
    // letter case than on disk. Topic 0 is the text before the first anchor.
    dir.write("kb/a.kbt", "section start call hyperadvice('help\\OWN.HLP', 0) advice 'Read on.'");
    start("kb/a.kbt");
    begin();
    reader.follow("more");
    EXPECT_EQ(reader.page(), "Help - Own.hlp: More");
    // The advice is still waiting here, after a link was followed in the viewer.
    EXPECT_EQ(user.ok(), "Advice: Read on.");
}

TEST_F(help, a_file_leads_to_nothing_but_its_own_topics) {
    const std::string other = dir.write("other.md", "Secret");
    const std::string red = dir.write("red.ppm", "P3 1 1 255 255 0 0\n");
    // The four file names fill the placeholders in order: two links to other.md, then two images
    // of red.ppm. Topic 2 does not exist and topic 1 does.
    dir.write("own.hlp", rt_format("[path](%) [file](file://%#1) [gone](#2) [own](#1)\n\n"
                                   "![image](%) <img src=\"%\">\n<a id=\"1\"></a>\nOne",
                                   other, other, red, red));
    hyperadvice("own.hlp", 0);
    const std::string contents = reader.page();
    // The image file is plain red, so a red pixel on the page would mean that it had been loaded.
    EXPECT_FALSE(reader.shows_color({255, 0, 0}));
    for (const char* link : {"path", "file", "gone"}) {
        reader.follow(link);
        EXPECT_EQ(reader.page(), contents) << link;
    }
    reader.follow("own");
    EXPECT_EQ(reader.page(), "Help - own.hlp: One");
}

} // namespace
} // namespace zolt
