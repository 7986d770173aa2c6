/*
 * Holds a consultation with a dialog log open, saves the log, and checks that it reads the same on
 * the clipboard after the program has been started again and the file opened.
 */
#include "shell/consultation_test.h"

namespace zolt::test {
namespace {

using testing::ElementsAre;

struct recording : consultation_test {
    // Cancel ends the copy dialog after Copy, so the menus are free again for the next step.
    std::string copied_log() {
        user.menu("Edit/Copy");
        user.press("Copy");
        user.press("Cancel");
        return user.clipboard();
    }
};

TEST_F(recording, a_consultation_is_logged_saved_and_read_back_after_a_restart) {
    define(R"(
section start
if rain advice 'pick an umbrella' & & 'of size ' size picture 'umbrella'
parameter rain type boolean question 'Rain?'
parameter size type number question 'Size?'
)");
    user.menu("File/New");
    user.press("Dialog");
    user.press("OK");
    user.press("OK");

    begin();
    user.press("Yes");
    user.press("OK");
    user.type("42");
    user.press("OK");
    user.press("OK");
    const std::string recorded = copied_log();
    // A text is told from a picture by its kind, whatever its first letters.
    EXPECT_EQ(recorded, "ZOLT: Rain?\nUSER: Yes\nZOLT: Size?\nUSER: 42\nADVICE: pick an "
                        "umbrella\n\nof size 42\n");

    // Closing the unsaved log brings a question first, and Yes leads on to the file dialog, where
    // `run` becomes `run.log`.
    user.close_child();
    user.press("Yes");
    user.choose_file("run");
    EXPECT_THAT(dir.read("run.log"), testing::HasSubstr("saveobject(\"\",pic(\"umbrella\"))\r\n"));

    start();
    user.menu("File/Open");
    user.choose_file("run.log");
    EXPECT_THAT(user.children(), ElementsAre("Dialog RUN.LOG"));
    EXPECT_EQ(copied_log(), recorded);
}

} // namespace
} // namespace zolt::test
