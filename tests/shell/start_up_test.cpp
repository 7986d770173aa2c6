/*
 * Starts and ends the whole program in an empty directory and checks what it reads, writes and
 * reports on the way. A second start within a test ends the first program, so files that one run
 * leaves behind are what the next one finds. The last test needs no program and calls
 * split_command_line directly.
 */
#include "platform/wl/canvas.h"
#include "platform/wl/task_window.h"
#include "shell/program_test.h"

namespace zolt {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct start_up_test : test::program_test {};

TEST_F(start_up_test, the_definition_file_is_written_once_and_its_texts_show_in_the_program) {
    start();
    EXPECT_EQ(user.messages(),
              "Error in definition file daruzar.edi or file doesn't exist\nDefaults loaded\n");

    // Reads back the file that the first start wrote and puts one text in front. If the next start
    // wrote the file again, the new heading of the About box would be lost.
    dir.write("daruzar.edi", "txt1(\"abouthead\",\"Om ZOLT\")\r\n" + dir.read("daruzar.edi"));
    start();
    EXPECT_EQ(user.messages(), "\n");
    user.menu("Help/About");
    EXPECT_THAT(user.ok(), StartsWith("Om ZOLT: ZOLT 1.0"));
}

TEST_F(start_up_test, the_program_goes_on_after_a_damaged_definition_file) {
    dir.write("daruzar.edi", "txt1(");
    start();
    // The file has five characters, so position 6, counted from one, is just past its end, where
    // more was expected.
    EXPECT_THAT(user.ok(), HasSubstr("Errorcode:1403,In file:daruzar.edi, Pos:6"));
    EXPECT_THAT(user.messages(), HasSubstr("Defaults loaded"));
}

TEST_F(start_up_test, exit_and_the_close_box_end_the_program_and_save_the_settings) {
    start();
    user.menu("File/Exit");
    // The program has closed its own window here, before the test's stop has run.
    EXPECT_EQ(wl_task_window(), wl_window::none);
    EXPECT_THAT(dir.read("zolt16.ini"), StartsWith("zolt_font($["));

    start();
    user.close_task_window();
    EXPECT_EQ(wl_task_window(), wl_window::none);
}

TEST_F(start_up_test, an_error_that_nothing_catches_is_shown_and_the_program_goes_on) {
    start();
    user.run([] {
        wl_new_drawn_window("Faulty", {0, 0, 200, 200}, [](const wl_event& event) {
            // The exception leaves the handler before the close is dealt with, so the window is
            // still there afterwards.
            if (std::holds_alternative<e_closerequest>(event))
                throw rt_error(rt_code::disk_full);
            return false;
        });
    });
    user.close_child();
    EXPECT_EQ(user.ok(), "ZOLT: There is no room for the file.");
    EXPECT_EQ(user.child_caption(), "Faulty");
}

TEST_F(start_up_test, commands_follow_the_knowledge_base_without_a_menu_being_opened) {
    start();
    EXPECT_FALSE(user.enabled("File/Save"));
    EXPECT_FALSE(user.enabled("Consult/Begin Consultation"));
    // The title is set in the store without any command. The states must have caught up after the
    // next, unrelated one.
    kb().title = "Cars";
    user.menu("Help/About");
    user.key("Esc");
    EXPECT_TRUE(user.enabled("File/Save"));
    EXPECT_TRUE(user.enabled("Consult/Begin Consultation"));
    EXPECT_FALSE(user.enabled("Section/Edit Section"));
}

TEST(command_line, is_a_file_name_or_a_switch_with_a_directory) {
    // The columns are the text, the directory and the file name. A blank right after -p makes the
    // directory empty and leaves the rest as the file. In "x -pD F" the switch is found after
    // other text, which is dropped; in "a-b -pD F" the earlier hyphen keeps the switch from being
    // recognised, and the whole text is the file name.
    const std::array<std::string_view, 3> cases[] = {
        {"", "", ""},
        {"  sample.kb ", "", "sample.kb"},
        {"-p/kbs sample.kb", "/kbs", "sample.kb"},
        {"-P/kbs", "/kbs", ""},
        {"-p /kbs sample.kb", "", "/kbs sample.kb"},
        {"x -pD F", "D", "F"},
        {"a-b -pD F", "", "a-b -pD F"},
        {"-", "", "-"},
        {"-x file", "", "-x file"},
        {"my-project/a.kb", "", "my-project/a.kb"},
    };
    for (const auto& [text, directory, file] : cases)
        EXPECT_THAT(split_command_line(text), testing::FieldsAre(directory, file)) << text;
}

} // namespace
} // namespace zolt
