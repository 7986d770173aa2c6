/*
 * Drives the dialogs, choosers, child windows and settings of the workspace through a simulated
 * user. user.run starts an action and comes back while its dialog is still open, so the test can
 * press keys and buttons before the action ends. Results therefore reach the test through
 * variables captured by reference, and they are valid only after the dialog has closed.
 */
#include "dialogs/boxes.h"
#include "dialogs/workspace_test.h"
#include "embedded/dialog_forms.h"
#include "platform/wl/qt/registry.h"
#include "platform/wl/qt/task_frame.h"
#include "platform/wl/standard_dialogs.h"
#include "support/full_disk.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeView>

#include <set>

namespace zolt {
namespace {

using testing::ElementsAre;

struct dialogs_test : test::workspace_test {};

// Controls are found by their numbers at run time, so the compiler sees none of these faults.
TEST_F(dialogs_test, every_dialog_opens_with_distinct_controls_and_answers_return_and_escape) {
    for (const auto& form : embedded::dialog_forms) {
        SCOPED_TRACE(form.number);
        std::optional<wl_id> button;
        const auto open = [&] {
            const tp_valuedlg dialog{wl_id(form.number)};
            // Any control that reports ends the dialog with its own number, so button shows which
            // control a key has set off. An event of another kind would make std::get throw.
            button = dialog.run([&](const wl_event& event) {
                dialog.end(std::get<e_control>(event).control);
                return true;
            });
        };

        user.run(open);
        ASSERT_TRUE(user.modal_dialog_open());
        std::set<int> numbers;
        for (const QWidget* control : user.dialog_widget()->findChildren<QWidget*>()) {
            const auto id = qt::id_of(*control);
            // Controls without a number are passed over. The insertion fails for a number already
            // seen, which reveals two controls that share one.
            EXPECT_TRUE(!id || numbers.insert(id->number()).second) << id->number();
        }
        user.key("Esc");
        EXPECT_EQ(button, dialog_button::cancel);

        constexpr wl_id yes(213);
        user.run(open);
        user.key("Return");
        // Return must give the yes button in a form that has one, and OK in the others. The
        // numbers gathered from the first opening decide which is expected.
        EXPECT_EQ(button, numbers.contains(yes.number()) ? yes : dialog_button::ok);
    }
}

TEST_F(dialogs_test, questions_give_their_button_and_escape_never_means_yes) {
    std::vector<answer> answers;
    for (const char* button : {"Yes", "No", "Cancel"}) {
        user.run([&] { answers.push_back(ask_yes_no_cancel(config, "Save <b>it</b>?")); });
        // The tags must appear as they are written, since a message may quote names or text of the
        // user.
        EXPECT_EQ(user.dialog(), "ZOLT: Save <b>it</b>?");
        user.press(button);
    }
    EXPECT_THAT(answers, ElementsAre(answer::yes, answer::no, answer::cancel));

    bool yes = false;
    user.run([&] { yes = ask_yes_no(config, "Delete?"); });
    user.key("Return");
    EXPECT_TRUE(yes);
    // The variable is still true from the first question, so the check below fails unless Esc
    // really gives a no.
    user.run([&] { yes = ask_yes_no(config, "Delete?"); });
    user.key("Esc");
    EXPECT_FALSE(yes);
}

TEST_F(dialogs_test, a_chooser_starts_from_the_last_choice_of_its_purpose) {
    for (const char* name : {"Zeta", "alpha", "Beta"})
        kb.define(vars{.name = name});
    std::optional<kb_name> chosen;
    const auto choose = [&](choice_for purpose) {
        user.run(
            [&, purpose] { chosen = desk.choose.choose_object(object_kind::parameter, purpose); });
    };

    choose(choice_for::editing);
    // Capitals come before small letters, so alpha stands last.
    EXPECT_THAT(user.items(), ElementsAre("Beta", "Zeta", "alpha"));
    user.double_click("Zeta");
    EXPECT_EQ(chosen, "zeta");

    choose(choice_for::editing);
    EXPECT_EQ(user.selected_item(), "Zeta");
    user.ok();

    choose(choice_for::tree);
    // The choice made for editing is not carried over to the tree, whose chooser starts at the
    // first item.
    EXPECT_EQ(user.selected_item(), "Beta");
    user.press("Cancel");
    // Cancelling clears the variable, which still held the earlier choice.
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(user.status_left(), "Ready  cancelled");
}

TEST_F(dialogs_test, what_if_offers_no_value_that_a_rule_gave) {
    kb.values.add_back({"derived", truth::true_, source::rule{1}});
    // With only a derived value there is nothing to offer, so the chooser gives nothing at once
    // and opens no dialog.
    user.run([&] { EXPECT_EQ(desk.choose.choose_whatif_parameter(), std::nullopt); });
    EXPECT_EQ(user.dialog(), "");

    kb.values.add_back({"asked", truth::true_, source::question{}});
    // This expectation runs only when the dialog is closed by the OK below. The list is read while
    // it is still open.
    user.run([&] { EXPECT_EQ(desk.choose.choose_whatif_parameter(), "asked"); });
    EXPECT_THAT(user.items(), ElementsAre("asked"));
    user.ok();
}

TEST_F(dialogs_test, why_opens_over_the_advice_and_only_stop_stops) {
    // Starting from true makes the first check meaningful: only a returned false can change it.
    bool stopped = true;
    const auto advise = [&] {
        stopped = desk.texts.show_advice_text("Advice", "Add\r\noil",
                                              [&] { desk.texts.show_info_text("Why", "Because"); });
    };
    user.run(advise);
    user.press("Why");
    // The explanation closes first and leaves the advice open beneath it. The carriage return of
    // the text has become part of a plain line break.
    EXPECT_EQ(user.ok(), "Why: Because");
    EXPECT_EQ(user.dialog(), "Advice: Add\noil");
    user.key("Return");
    EXPECT_FALSE(stopped);

    user.run(advise);
    user.press("Stop");
    EXPECT_TRUE(stopped);
}

TEST_F(dialogs_test, explanations_and_advice_each_open_where_their_last_one_was_left) {
    const auto dialog_at = [&] { return wl_window_position(qt::handle_of(user.dialog_widget())); };
    const auto explain = [&] { user.run([&] { desk.texts.show_info_text("Why", "Because"); }); };
    const auto advise = [&] {
        user.run([&] { (void)desk.texts.show_advice_text("Advice", "Add oil", [] {}); });
    };
    const pnt corner{11, 22};

    explain();
    // Were the first dialog to open at the corner by chance, the later comparison would prove
    // nothing.
    ASSERT_NE(dialog_at(), corner);
    wl_move_window(qt::handle_of(user.dialog_widget()), corner);
    user.ok();
    explain();
    EXPECT_EQ(dialog_at(), corner);
    user.ok();

    advise();
    // Advice keeps a place of its own, so moving the explanation must not have moved it.
    EXPECT_NE(dialog_at(), corner);
    user.ok();
}

TEST_F(dialogs_test, child_windows_cascade_from_the_second_step_once_one_has_closed) {
    // The width is seven tenths of the client area: 1000 units would put the right edge at 720.
    // The height is left open.
    EXPECT_THAT(desk.children.child_window_rect(),
                testing::FieldsAre(20, 25, 20 + wl_client_area().width * 7 / 10, testing::_));
    desk.children.win_count_dec();
    // Closing a window does not take the cascade back to 20. The next one stands a step further,
    // at 40.
    EXPECT_EQ(desk.children.child_window_rect().left, 40);
}

TEST_F(dialogs_test, the_keys_go_from_one_child_window_to_the_next_and_close_it) {
    for (const char* caption : {"A", "B", "C"})
        user.run([&] {
            wl_new_editor(caption, desk.children.child_window_rect(), wl_make_font(10),
                          wl_editor_mode::writable, "", {});
        });
    // C was opened last and is active, so the next window wraps round to A and the step back
    // returns to C, which is then closed.
    user.key("Ctrl+F6");
    EXPECT_EQ(user.child_caption(), "A");
    user.key("Ctrl+Shift+F6");
    EXPECT_EQ(user.child_caption(), "C");
    user.key("Ctrl+F4");
    EXPECT_THAT(user.children(), ElementsAre("A", "B"));
    user.key("Ctrl+W");
    EXPECT_THAT(user.children(), testing::SizeIs(1));
}

TEST_F(dialogs_test, the_message_window_keeps_its_newest_lines_in_sight) {
    user.run([] {
        for (int line = 1; line <= 150; ++line)
            tp_msgwin_write(rt_format("%\n", line));
    });
    EXPECT_THAT(user.messages(), testing::StartsWith("52\n"));
    const QScrollBar* bar = qt::task_frame::get().messages().verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(dialogs_test, the_file_dialog_shows_the_size_type_and_date_of_a_file_whole) {
    dir.write("a.kb", std::string(20000, ' '));
    user.run([&] { (void)wl_open_file_dialog({.title = "Open", .directory = dir.path("")}); });
    auto* details = user.dialog_widget()->findChild<QTreeView*>();
    ASSERT_NE(details, nullptr);
    // The directory is read in the background.
    for (int round = 0; round < 200 && details->model()->rowCount(details->rootIndex()) == 0;
         ++round)
        user.run([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); });
    ASSERT_EQ(details->model()->rowCount(details->rootIndex()), 1);
    user.run([] {});

    // The name takes what is left, and a long one may be cut.
    for (int column = 1; column < details->header()->count(); ++column)
        EXPECT_GE(details->columnWidth(column),
                  static_cast<const QAbstractItemView*>(details)->sizeHintForColumn(column))
            << column;
    user.key("Esc");
}

TEST_F(dialogs_test, settings_keep_what_they_do_not_use_and_a_damaged_file_gives_the_defaults) {
    const std::string saved = "edit_font($[41,42])\r\ntask_pos(rct(1,2,3,4))\r\ntask_max(1)\r\n";
    dir.write("zolt16.ini", saved);
    desk.fonts.load_settings();
    // The font name is stored as character codes in hexadecimal, so 41 and 42 read back as AB.
    EXPECT_EQ(desk.fonts.font(font_use::edit), wl_font{"AB"});
    EXPECT_EQ(desk.fonts.font(font_use::tree), wl_make_font(10));
    desk.fonts.set_font(font_use::main, {"C"});
    desk.fonts.save_settings();
    // Only the main font was set, and its line is put in front. The window's position and state,
    // which this test does not use, come back unchanged.
    EXPECT_EQ(dir.read("zolt16.ini"), "zolt_font($[43])\r\n" + saved);
    {
        // A settings file that cannot be written is no reason to bother the user.
        const test::full_disk disk(4);
        desk.fonts.set_font(font_use::main, {"D"});
        desk.fonts.save_settings();
    }
    // The failed save must leave the earlier file whole, with neither the new font nor a cut end.
    EXPECT_EQ(dir.read("zolt16.ini"), "zolt_font($[43])\r\n" + saved);

    // One bad term at the end rejects the whole file. The edit font before it is well formed, yet
    // it falls back to the default as well.
    for (const char* fault : {"nonsense", "task_max(2)"}) {
        dir.write("zolt16.ini", saved + fault);
        desk.fonts.load_settings();
        EXPECT_EQ(desk.fonts.font(font_use::edit), wl_make_font(10));
    }
}

} // namespace
} // namespace zolt
