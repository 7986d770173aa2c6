#include "platform/wl/canvas.h"
#include "platform/wl/task_window.h"
#include "shell/program_test.h"

namespace zolt {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct StartUp : test::program_test {};

TEST_F(StartUp, TheDefinitionFileIsWrittenOnceAndItsTextsShowInTheProgram) {
    start();
    EXPECT_EQ(user.messages(),
              "Error in definition file daruzar.edi or file doesn't exist\nDefaults loaded\n");

    dir.write("daruzar.edi", "txt1(\"abouthead\",\"Om ZOLT\")\r\n" + dir.read("daruzar.edi"));
    start();
    EXPECT_EQ(user.messages(), "\n");
    user.menu("Help/About");
    EXPECT_THAT(user.ok(), StartsWith("Om ZOLT: ZOLT 1.0"));
}

TEST_F(StartUp, TheProgramGoesOnAfterADamagedDefinitionFile) {
    dir.write("daruzar.edi", "txt1(");
    start();
    EXPECT_THAT(user.ok(), HasSubstr("Errorcode:1403,In file:daruzar.edi, Pos:6"));
    EXPECT_THAT(user.messages(), HasSubstr("Defaults loaded"));
}

TEST_F(StartUp, ExitAndTheCloseBoxEndTheProgramAndSaveTheSettings) {
    start();
    user.menu("File/Exit");
    EXPECT_EQ(wl_task_window(), wl_window::none);
    EXPECT_THAT(dir.read("zolt16.ini"), StartsWith("zolt_font($["));

    start();
    user.close_task_window();
    EXPECT_EQ(wl_task_window(), wl_window::none);
}

TEST_F(StartUp, AnErrorThatNothingCatchesIsShownAndTheProgramGoesOn) {
    start();
    user.run([] {
        wl_new_drawn_window("Faulty", {0, 0, 200, 200}, [](const wl_event& event) {
            if (std::holds_alternative<e_closerequest>(event))
                throw rt_error(rt_code::disk_full);
            return false;
        });
    });
    user.close_child();
    EXPECT_EQ(user.ok(), "ZOLT: There is no room for the file.");
    EXPECT_EQ(user.child_caption(), "Faulty");
}

TEST_F(StartUp, CommandsFollowTheKnowledgeBaseWithoutAMenuBeingOpened) {
    start();
    EXPECT_FALSE(user.enabled("File/Save"));
    EXPECT_FALSE(user.enabled("Consult/Begin Consultation"));
    kb().title = "Cars";
    user.menu("Help/About");
    user.key("Esc");
    EXPECT_TRUE(user.enabled("File/Save"));
    EXPECT_TRUE(user.enabled("Consult/Begin Consultation"));
    EXPECT_FALSE(user.enabled("Section/Edit Section"));
}

TEST(CommandLine, IsAFileNameOrASwitchWithADirectory) {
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
