/*
 * Tests the log of a consultation: what is recorded, how it is saved and loaded, and how its
 * window closes, copies and draws. A log records by the options it was opened with or, after
 * loading, by those in the file; without options it neither records nor saves. The fixture drives
 * the window through a simulated user, whose actions run inside user.run, and the files go through
 * a scratch directory.
 */
#include "explain/dialog_log.h"

#include "dialogs/command.h"
#include "dialogs/workspace_test.h"
#include "support/full_disk.h"
#include "support/test_pictures.h"

namespace zolt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct dialog_log_test : workspace_test {
    pictures_db pictures{store()};
    dialog_log log{desk, pictures};

    // Passing nullopt opens a log without options, which is what load needs, since the options
    // then come from the file.
    void open(std::optional<log_choices> choices = log_choices{}) {
        user.run([&] { log.open_log_window("Untitled.log", choices); });
    }

    bool load(std::string_view text) {
        open(std::nullopt);
        return log.load_log_file(dir.write("in.log", text));
    }

    // Saving ends lines with a carriage return as well; it is taken out so that the tests can
    // compare with plain line breaks.
    std::string saved() {
        EXPECT_TRUE(log.save_log_file("out.log"));
        std::string text = dir.read("out.log");
        std::erase(text, '\r');
        return text;
    }

    void record_one_of_each() {
        log.log_title_text("T");
        log.log_title_picture("tp");
        log.log_question_answer(log_kind::question, "Q");
        log.log_advice_text("A");
        log.log_advice_picture("ap");
    }
};

TEST_F(dialog_log_test, each_recorder_follows_its_option) {
    const std::string title = "saveobject(\"\",str(\"T\"))\n";
    const std::string question = "saveobject(\"question\",str(\"Q\"))\n";
    const std::string advice = "saveobject(\"advice\",str(\"A\"))\n";
    // The four numbers stand for pictures, questions, advice and title. A picture is recorded only
    // if the kind it belongs to is recorded too: {1,0,0,1} keeps the title picture but not that of
    // the advice. A 2 in the last place records no title, so {1,0,0,2} leaves nothing but the
    // options.
    const std::vector<std::pair<log_choices, std::string>> cases{
        {{1, 0, 0, 2}, "save_log_choices(1,0,0,2)\n"},
        {{0, 1, 1, 1}, title + question + advice + "save_log_choices(0,1,1,1)\n"},
        {{1, 0, 0, 1}, title + "saveobject(\"\",pic(\"tp\"))\nsave_log_choices(1,0,0,1)\n"},
        {{1, 0, 1, 0}, advice + "saveobject(\"\",pic(\"ap\"))\nsave_log_choices(1,0,1,0)\n"},
    };
    // Recorded before a log is open, these must leave no trace in the first file.
    record_one_of_each();
    for (const auto& [choices, file] : cases) {
        open(choices);
        record_one_of_each();
        EXPECT_EQ(saved(), file);
    }
}

TEST_F(dialog_log_test, lines_and_pictures_survive_saving_and_loading) {
    open();
    // A text gets a line break at its end only if it has none: a, an empty line and b gain one,
    // while "c\n" stays as it is. The empty text adds nothing, whereas "\n" adds an empty line.
    for (const char* text : {"a\n\nb", "", "c\n", "\n", "\"é\" \\"})
        log.log_advice_text(text);
    log.log_advice_picture("not in the database");
    const std::string text = "a\n\nb\nc\n\n\"é\" \\\n";
    EXPECT_EQ(log.whole_log_text(), text);

    const std::string file = saved();
    EXPECT_EQ(log.log_file_name(), "out.log");
    ASSERT_TRUE(load(file));
    EXPECT_EQ(log.whole_log_text(), text);
    EXPECT_EQ(saved(), file);

    // The options in the file admit advice only, so of the five records just A is added. The
    // unknown kind odd is kept and written out again.
    ASSERT_TRUE(load("save_log_choices(0,0,1,0)\nsaveobject(\"odd\",str(\"x\"))\n"));
    record_one_of_each();
    EXPECT_EQ(log.whole_log_text(), "x\nA\n");
    EXPECT_THAT(saved(), HasSubstr("\"odd\""));
}

TEST_F(dialog_log_test, a_damaged_file_is_reported_and_never_written_over) {
    const std::string file = "save_log_choices(1,1,1,1)\nsaveobject(\"\",str(\"x\"))\nsaveobject(";
    // What was read before the damage stays, here x, but the options of the file are not taken
    // over. Nothing more is recorded, therefore, and saving is refused, which keeps the file as it
    // was.
    EXPECT_FALSE(load(file));
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("in.log")));
    record_one_of_each();
    EXPECT_EQ(log.whole_log_text(), "x\n");

    // So is a file read to its end that holds no options, an empty one among them.
    for (const std::string& read :
         {file, std::string(), std::string("saveobject(\"\",str(\"x\"))\n")}) {
        if (read != file) {
            EXPECT_TRUE(load(read));
        }
        EXPECT_FALSE(log.save_log_file("in.log"));
        EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("no record options")));
        EXPECT_EQ(dir.read("in.log"), read);
    }

    EXPECT_FALSE(log.load_log_file("absent.log"));
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("does not exist")));
    user.close_child();
    EXPECT_THAT(user.children(), IsEmpty());
}

TEST_F(dialog_log_test, a_changed_log_closes_only_when_saved_or_given_up) {
    log.on_save([&] { return log.save_log_file("out.log"); });
    bool closed = false;
    const auto close_with = [&](std::string_view button) {
        user.run([&] { closed = log.close_log_window(); });
        EXPECT_EQ(user.dialog(), "ZOLT: Update Untitled.log before closing");
        user.press(button);
        EXPECT_EQ(log.is_open(), !closed);
        return closed;
    };
    open();
    log.log_advice_text("kept");
    EXPECT_FALSE(close_with("Cancel"));
    {
        // With no room on the disk the save behind Yes fails, and the log has to stay open. The
        // block ends the shortage before the later Yes.
        const full_disk full(0);
        EXPECT_FALSE(close_with("Yes"));
    }
    user.close_child();
    user.press("Cancel");
    EXPECT_THAT(user.children(), ElementsAre("Dialog UNTITLED.LOG"));
    EXPECT_TRUE(close_with("Yes"));
    EXPECT_THAT(dir.read("out.log"), HasSubstr("kept"));

    open();
    log.log_advice_text("given up");
    EXPECT_TRUE(close_with("No"));
    EXPECT_THAT(user.children(), IsEmpty());
    EXPECT_THAT(dir.read("out.log"), HasSubstr("kept"));
}

TEST_F(dialog_log_test, copy_takes_the_selection_or_else_the_whole_log) {
    open();
    const std::string text = "R&D\n" + std::string(70000, 'x') + "\n";
    log.log_advice_text(text);
    user.run([] { wl_enable_menu_command(command::copy, true); });
    user.menu("Edit/Copy");
    // Two steps with Shift select R&, and Return copies just that. The Right below drops the
    // selection, after which Copy takes the whole text, including the line of 70000 characters.
    user.key("Shift+Right");
    user.key("Shift+Right");
    user.key("Return");
    EXPECT_EQ(user.clipboard(), "R&");

    user.key("Right");
    user.press("Copy");
    EXPECT_EQ(user.clipboard(), text);
    user.key("Esc");
}

TEST_F(dialog_log_test, the_window_labels_speakers_and_scrolls_over_everything) {
    open();
    const wl_size letter = wl_text_extent(log.log_window(), "M");
    const auto starts_with_label = [&](int line) {
        return user.child_pixel({0, line * letter.height}) == wl_color{0, 0, 255};
    };
    EXPECT_EQ(user.child_scroll_range(), wl_size{});

    const std::string widest(50, '\t');
    // Only a speaker's name in capitals that stands as a whole word is labelled: user: and USERS
    // are not, while ADVICE is, even after a space.
    log.log_question_answer(log_kind::answer, "USER: a\n\nuser: b\nUSERS\n ADVICE\n" + widest);
    log.log_title_text("\n\n" + std::string(60, 'i'));
    user.run([] {});
    EXPECT_THAT((std::array{starts_with_label(0), starts_with_label(1), starts_with_label(2),
                            starts_with_label(3), starts_with_label(4)}),
                ElementsAre(true, false, false, false, true));
    // The first text has six lines. The title adds one, its leading breaks being dropped, which
    // makes the height of seven; the line of tabs is the widest and sets the width.
    const int hidden =
        wl_text_extent(log.log_window(), widest).width - wl_visible_size(log.log_window()).width;
    EXPECT_EQ(user.child_scroll_range(), (wl_size{hidden, 7 * letter.height}));

    for (int line = 0; line < 5000; ++line)
        log.log_advice_text("x");
    EXPECT_EQ(user.child_scroll_range().height, 5007 * letter.height);
}

TEST_F(dialog_log_test, a_picture_is_drawn_in_its_band) {
    pictures.set_pictures_dir("");
    ASSERT_TRUE(pictures.create_pictures_db());
    const auto tall = wl_picture::decode(wl_picture_kind::bitmap, make_bitmap({1000, 1000}));
    ASSERT_TRUE(pictures.store_picture("tall", new_picture(tall.value(), {})));
    open();
    const wl_color blank = user.child_pixel({1, 1});
    log.log_advice_picture("Tall");

    // The picture of 1000 by 1000 is shrunk to a square ten letters high, so the points two inside
    // its corner are painted and those two beyond it on either side are blank.
    const int band = 10 * wl_text_extent(log.log_window(), "M").height;
    EXPECT_NE(user.child_pixel({band - 2, band - 2}), blank);
    EXPECT_EQ(user.child_pixel({band + 2, band - 2}), blank);
    EXPECT_EQ(user.child_pixel({band - 2, band + 2}), blank);
}

} // namespace
} // namespace zolt::test
