/*
 * Runs the edit commands and the find and replace dialogs on a real editor window. Each test opens
 * an editor with a text, performs commands or plays the user, and then compares the text, the
 * caret or the selection. The clipboard and the last search outlive a single command, so the order
 * of the steps matters.
 */
#include "dialogs/edit_menu.h"
#include "dialogs/workspace_test.h"

namespace zolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct edit_menu : test::workspace_test {
    wl_window editor = wl_window::none;

    void open(std::string_view text, wl_editor_mode mode = wl_editor_mode::writable) {
        // Opening again points the fixture at the new editor, so later commands and checks no
        // longer concern the earlier one.
        user.run([&] {
            editor = wl_new_editor("Text", {0, 0, 400, 300}, wl_make_font(10), mode, text, {});
        });
    }

    void perform(std::initializer_list<command> commands) {
        // Each command runs as an action of its own, so one that leaves a dialog open does not
        // hold up the next.
        for (const command id : commands)
            user.run([&] { EXPECT_TRUE(edit_menu_command(desk, editor, id)); });
    }

    std::string text() const { return wl_editor_text(editor); }
    std::size_t caret() const { return wl_editor_caret_offset(editor); }
};

TEST_F(edit_menu, every_character_survives_the_editor_and_the_clipboard) {
    // Qt's plain text of a document turns no-break spaces into blanks and some of these separators
    // into line breaks, so each of them could be lost on the way.
    const std::string odd = "no\u00A0break\u2028\u2029\uFDD0\uFDD1\uFFFC\t\f\U00010000\n\n" +
                            std::string(1, '\0') + "\n";
    open("\uFEFF" + odd + "\r");
    // The byte order mark is kept, but the lone carriage return at the end is dropped.
    EXPECT_EQ(text(), "\uFEFF" + odd);

    open(odd);
    perform({command::select_all, command::cut, command::paste, command::paste});
    EXPECT_EQ(text(), odd + odd);
    perform({command::undo});
    EXPECT_EQ(text(), odd);
    perform({command::redo, command::select_all, command::delete_selection});
    user.key("Shift+Return");
    // Qt would enter a line separator for this key, but the text must hold an ordinary line break.
    EXPECT_EQ(text(), "\n");
}

TEST_F(edit_menu, a_read_only_editor_can_be_copied_but_not_changed) {
    open("listing", wl_editor_mode::read_only);
    perform({command::select_all, command::copy, command::cut, command::delete_selection,
             command::paste, command::paste});
    user.type("x");
    perform({command::replace});
    // Pressing the button throws, because a read-only editor does not let it be used.
    EXPECT_THROW(user.press("Replace All"), std::runtime_error);
    user.press("Close");
    EXPECT_EQ(text(), "listing");

    open("");
    perform({command::paste});
    // The copied text has survived the cut and the deletion that had no effect.
    EXPECT_EQ(text(), "listing");
}

TEST_F(edit_menu, search_goes_round_the_text_in_either_direction) {
    open("\U0001F600 Äb äb\näb");
    perform({command::search_again});
    EXPECT_EQ(user.dialog(), "Find: ");
    user.type("äb");
    user.key("Return");
    EXPECT_EQ(wl_editor_selected_text(editor), "Äb");
    // The caret stands behind the match and counts whole characters, with the emoji as one. The
    // three matches end at 4, 7 and 10.
    EXPECT_EQ(caret(), 4U);

    user.press("Match Case");
    user.press("Up");
    user.press("Find Next");
    // Going up from the first match wraps round to the last one.
    EXPECT_EQ(caret(), 10U);
    user.press("Close");
    perform({command::search_again});
    EXPECT_EQ(caret(), 7U);
    perform({command::search_again});
    // With the letter case matched, Äb no longer counts, so the search wraps from 7 back to 10.
    EXPECT_EQ(caret(), 10U);

    perform({command::search});
    user.type("none");
    user.press("Find Next");
    EXPECT_THAT(boxes, ElementsAre(HasSubstr("The string none not found")));
    user.close_child();
    user.press("Find Next");
    EXPECT_EQ(user.dialog(), "");
}

TEST_F(edit_menu, replace_takes_one_occurrence_or_all_in_one_step) {
    open("a-A-a\na");
    perform({command::replace});
    user.type("a");
    user.key("Tab");
    user.type("aa");
    user.press("Replace");
    // The first press only finds an occurrence. The second replaces it and selects the next, here
    // the capital A, as case is ignored.
    EXPECT_EQ(text(), "a-A-a\na");
    user.press("Replace");
    EXPECT_EQ(text(), "aa-A-a\na");
    EXPECT_EQ(wl_editor_selected_text(editor), "A");
    user.press("Replace All");
    // The earlier replacement is taken in again, each a of "aa" giving "aa", but newly inserted
    // text is not searched.
    EXPECT_EQ(text(), "aaaa-aa-aa\naa");
    perform({command::undo});
    EXPECT_EQ(text(), "aa-A-a\na");
}

TEST_F(edit_menu, find_takes_the_place_of_an_open_replace_dialog) {
    open("a");
    perform({command::replace, command::search});
    EXPECT_THAT(user.dialog(), testing::StartsWith("Find:"));
}

} // namespace
} // namespace zolt
