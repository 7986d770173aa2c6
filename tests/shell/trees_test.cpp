/*
 * Draws trees of sections and parameters from a sample knowledge base and works them by key, mouse
 * and menu. The sample is written to a file that the program then opens, so each test begins with
 * an unmodified store. Tests read a tree as a line of labels with the selected one in brackets,
 * and find nodes on the screen by label. Some remove objects straight from the store, to see how
 * windows deal with names that are no longer defined. The delete commands are tested on the same
 * fixture, together with the editors and listings they affect.
 */
#include "files/kb_files.h"
#include "shell/program_test.h"
#include "support/kb_text.h"

#include <algorithm>

namespace zolt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Names are referred to in other letter case than they are defined, as with Rate, RATE and rate,
// so that the tests can tell a node's label from the stored name. Section engine is reached from
// Start through the option of trouble.
constexpr std::string_view sample = R"(
section Start : 'Begin' do intake do_section_of trouble
section intake : 'Intake' do Goodbye
section engine : 'Engine' do goodbye
section goodbye : 'The end' exit
parameter trouble type category options engine.
parameter Cost type number rules hours * RATE.
parameter hours type number rules parts + rate.
parameter parts type number
parameter Rate type number
)";

struct trees : test::program_test {
    void SetUp() override { load(sample); }

    // Can be called again within a test, as start ends the program that SetUp began. A failed
    // ASSERT leaves just this function, not the test that called it.
    void load(std::string_view objects) {
        test::test_store written;
        test::define_all(written, objects);
        ASSERT_TRUE(write_kb_file(written.store(), "sample.kb"));
        start("sample.kb");
    }

    /// A command of the Parameter or Section menu that begins with a list to choose from.
    void choose(std::string_view command, std::string_view name) {
        user.menu(command);
        user.double_click(name);
    }
    void draw_parameter(std::string_view name) { choose("Parameter/Draw Parameter Tree", name); }
    void draw_section(std::string_view name) { choose("Section/Draw Section Tree", name); }

    /// The labels in the active window, the selected one in brackets.
    std::string shown() const {
        std::string labels;
        for (const auto& node : user.tree_nodes())
            labels += rt_format(node.selected ? " [%]" : " %", node.label);
        // Drops the blank in front of the first label. With no node at all the string is empty and
        // substr throws, so a tree must be the active window.
        return labels.substr(1);
    }

    // Gives the first node whose label matches exactly, so "rate" and "RATE" are two different
    // nodes. For an unknown label the index equals the number of nodes, and at throws.
    rct box_of(std::string_view label) const {
        const auto nodes = user.tree_nodes();
        const auto found = std::ranges::find(nodes, label, &test::driver::tree_node::label);
        return nodes.at(static_cast<std::size_t>(found - nodes.begin())).box;
    }

    pnt middle_of(std::string_view label) const {
        const rct box = box_of(label);
        return {box.left + box.width() / 2, box.top + box.height() / 2};
    }
};

TEST_F(trees, open_once_for_each_object_and_close_with_the_knowledge_base) {
    const std::string status = user.status_left();
    draw_section("Start");
    // Labels run depth first: intake with its child Goodbye, then engine with its child goodbye.
    EXPECT_EQ(shown(), "[Start] intake Goodbye engine goodbye");
    EXPECT_TRUE(user.enabled("File/Print"));
    draw_parameter("Cost");
    draw_section("Start");
    // Drawing Start again has brought its window to the front without opening another. The list is
    // in order of opening, so the active window need not be last.
    EXPECT_THAT(user.children(), ElementsAre("Section tree Start", "Parameter tree Cost"));
    EXPECT_EQ(user.child_caption(), "Section tree Start");
    // Each object drawn adds its name to the status line once; the repeat adds nothing.
    EXPECT_EQ(user.status_left(), status + " Start Cost");

    user.close_child();
    draw_section("Start");
    // A tree that was closed is opened as a new window and so moves to the end of the list.
    EXPECT_THAT(user.children(), ElementsAre("Parameter tree Cost", "Section tree Start"));

    user.menu("File/New");
    user.ok();
    EXPECT_THAT(user.children(), ElementsAre());
}

TEST_F(trees, are_walked_and_folded_by_keys_and_mouse) {
    draw_parameter("Cost");
    // Each step goes on from the one before. Down moves to the next sibling, from hours past its
    // children to RATE, and stays put when there is none. Space folds hours, which hides parts and
    // rate. Right then unfolds it and moves to its first child in one go.
    const std::pair<const char*, const char*> steps[]{
        {"Right", "Cost [hours] parts rate RATE"},
        {"Down", "Cost hours parts rate [RATE]"},
        {"Down", "Cost hours parts rate [RATE]"},
        {"Up", "Cost [hours] parts rate RATE"},
        {"Space", "Cost [hours] RATE"},
        {"Right", "Cost hours [parts] rate RATE"},
        {"Left", "Cost [hours] parts rate RATE"},
        {"Home", "[Cost] hours parts rate RATE"},
    };
    for (const auto& [key, expected] : steps) {
        user.key(key);
        EXPECT_EQ(shown(), expected) << key;
    }

    user.click(middle_of("rate"));
    EXPECT_EQ(shown(), "Cost hours parts [rate] RATE");
    // Three pixels to the right of the box is outside the label, where a click folds the subtree.
    // It also takes the selection from rate, which is being hidden, to hours.
    user.click({box_of("hours").right + 3, middle_of("hours").y});
    EXPECT_EQ(shown(), "Cost [hours] RATE");
    user.click(middle_of("Cost"), wl_button::right);
    user.press("Show/Hide Subtree");
    EXPECT_EQ(shown(), "[Cost]");
}

TEST_F(trees, open_their_nodes_or_offer_to_define_them) {
    draw_parameter("Cost");
    // No node lies in the corner, so no editor opens beside the tree.
    user.double_click(pnt{1, 1});
    EXPECT_EQ(user.children().size(), 1U);
    user.double_click(middle_of("RATE"));
    EXPECT_EQ(user.child_caption(), "Parameter RATE");
    user.close_child();

    // The tree still shows RATE as its selected node although the store has lost it. The edit
    // command takes that node without showing a list, and so offers to define it.
    kb().remove(object_kind::parameter, "rate");
    user.menu("Parameter/Edit Parameter");
    EXPECT_THAT(user.dialog(), HasSubstr("Do you want to define parameter RATE ?"));
    user.press("Yes");
    user.ok();
    EXPECT_THAT(user.child_text(), HasSubstr("RATE"));

    kb().remove(object_kind::section, "goodbye");
    draw_section("engine");
    // Drawing reports the missing section first and then shows the tree with a node for it all the
    // same.
    EXPECT_THAT(user.ok(), HasSubstr("Undefined section goodbye"));
    // The last node is goodbye, the one that is undefined, and Return on it makes the offer.
    user.key("End");
    user.key("Return");
    user.press("Yes");
    EXPECT_EQ(user.child_text(), "section goodbye : ' '");
    user.close_child();

    // With a section tree active, the parameter command has no node to take its name from and
    // shows its list instead.
    user.activate("Section tree engine");
    choose("Parameter/Edit Parameter", "parts");
    EXPECT_EQ(user.child_caption(), "Parameter PARTS");
}

TEST_F(trees, are_laid_out_in_their_font_which_later_ones_take_over) {
    draw_parameter("Cost");
    const int small = box_of("hours").width();
    // The font is changed behind the tree's back; the boxes must be measured anew, or the larger
    // labels would overlap.
    user.run([] { wl_put_window_font(wl_active_child(), wl_make_font(24)); });
    const rct large = box_of("hours");
    EXPECT_GT(large.width(), 2 * small);
    // A parent ends to the left of its children, and siblings stand below one another.
    EXPECT_LT(large.right, box_of("parts").left);
    EXPECT_LT(box_of("parts").bottom, box_of("rate").top);

    user.menu("Edit/Font...");
    // Accepting the dialog unchanged is enough to make this window's font the one for trees drawn
    // later.
    user.ok();
    draw_parameter("hours");
    EXPECT_EQ(box_of("hours").width(), large.width());
}

TEST_F(trees, all_follow_an_update_and_keep_their_selection) {
    draw_parameter("hours");
    draw_parameter("Cost");
    // The double click also selects the node, and the update must leave that selection alone.
    user.double_click(middle_of("parts"));
    user.menu("Edit/Select All");
    user.type("parameter parts type number rules rate.");
    user.menu("Parameter/Update Parameter");

    user.activate("Parameter tree hours");
    // The new rule gives parts a child rate, which comes before the rate that hours itself refers
    // to.
    EXPECT_EQ(shown(), "[hours] parts rate rate");
    user.activate("Parameter tree Cost");
    EXPECT_EQ(shown(), "Cost hours [parts] rate rate RATE");
}

TEST_F(trees, delete_a_node_whatever_its_letter_case) {
    draw_parameter("Rate");
    draw_parameter("Cost");
    user.click(middle_of("RATE"));
    user.menu("Parameter/Delete Parameter");
    // The node says RATE, but the question names the parameter as it is stored.
    EXPECT_THAT(user.dialog(), EndsWith("Delete parameter Rate"));
    user.press("Yes");
    // The tree of Cost is drawn again after the deletion and reports both spellings that its rules
    // still use.
    EXPECT_THAT(user.ok(), HasSubstr("detected:\nrate\nRATE"));
    EXPECT_FALSE(kb().parameters.find("rate"));
    EXPECT_EQ(user.status_left(), "Parameter Rate deleted");
    // The tree of the deleted parameter has closed; the one that merely refers to it stays.
    EXPECT_THAT(user.children(), ElementsAre("Parameter tree Cost"));

    // The flag is reset so that the second attempt, on a name no longer defined, can be seen to
    // change nothing.
    kb().kb_modified = false;
    user.menu("Parameter/Delete Parameter");
    EXPECT_EQ(user.status_left(), "Parameter not defined RATE");
    EXPECT_FALSE(kb().kb_modified);

    user.key("Home");
    user.menu("Parameter/Delete Parameter");
    user.press("Yes");
    EXPECT_THAT(user.children(), ElementsAre());
}

TEST_F(trees, scroll_to_the_selection_and_print_every_label_whole) {
    constexpr int leaves = 70;
    constexpr int chain = 8;
    // The underscore after the number keeps link_1_ from being found inside a longer number, as
    // link_1 would be in link_10. The leaves are named the same way.
    const auto link = [](int number) { return rt_format("a_rather_long_link_%_of_it", number); };
    std::string objects = "section top : ''";
    std::string others;
    for (int number = 0; number < leaves; ++number) {
        objects += rt_format(" do leaf_%_", number);
        others += rt_format("\nsection leaf_%_ : '' exit", number);
    }
    // Each step ends the open section with a call and begins the section that it calls. The first
    // link thus becomes the last child of top, after the 70 leaves, and the exit added below
    // closes the eighth link. The many leaves make the tree too tall for one page, and the nested
    // long names make it wide.
    for (int number = 0; number < chain; ++number)
        objects += rt_format(" do %\nsection % : ''", link(number), link(number));
    load(objects + " exit" + others);

    draw_section("top");
    EXPECT_FALSE(user.tree_nodes().back().in_sight);
    user.key("End");
    EXPECT_TRUE(user.tree_nodes().back().in_sight);

    const auto pages = user.print_to_pdf(dir.path("tree.pdf"), [&] { user.menu("File/Print"); });
    ASSERT_GT(pages.size(), 2U);
    EXPECT_THAT(pages[1], AllOf(HasSubstr("Section tree top"), HasSubstr("Page -2-")));
    // A label cut in two at the edge of a page would be found whole on neither.
    for (const auto& node : user.tree_nodes())
        EXPECT_THAT(pages, testing::Contains(HasSubstr(node.label)));

    // The line down the left of the leaves runs unbroken to the foot of the page, also between
    // their boxes.
    const std::vector<bool> rows = test::inked_rows(dir.path("tree.pdf"));
    ASSERT_FALSE(rows.empty());
    // The base of a reverse iterator is one past the element found, so the range ends with the
    // last row that has ink. It starts a quarter of the way down, clear of the page header, and a
    // single blank row in between fails the test.
    const auto last = std::find(rows.rbegin(), rows.rend(), true).base();
    EXPECT_TRUE(std::all_of(rows.begin() + static_cast<long>(rows.size() / 4), last,
                            [](bool inked) { return inked; }));
}

using delete_commands_test = trees;

TEST_F(delete_commands_test, remove_a_section_from_the_store_and_from_every_window) {
    choose("Section/Edit Section", "intake");
    user.menu("Section/List All Sections");
    const std::string listing = user.child_caption();
    EXPECT_THAT(user.child_text(), HasSubstr("Intake"));

    choose("Section/Delete Section", "intake");
    EXPECT_EQ(user.status_left(), "Delete section intake");
    user.press("No");
    EXPECT_EQ(user.status_left(), "Delete section  cancelled");
    // Answering No must not mark the knowledge base as changed either, or it would ask to be saved
    // for nothing.
    EXPECT_FALSE(kb().kb_modified);

    choose("Section/Delete Section", "intake");
    user.press("Yes");
    EXPECT_EQ(user.status_left(), "Section intake deleted");
    EXPECT_TRUE(kb().kb_modified);
    EXPECT_TRUE(kb().paragraphs_of("intake").empty());
    // The editor opened on intake has closed with it, while the listing stays and has been
    // refreshed.
    EXPECT_THAT(user.children(), ElementsAre(listing));
    EXPECT_THAT(user.child_text(), testing::Not(HasSubstr("Intake")));
}

TEST_F(delete_commands_test, offer_to_store_the_object_again_from_an_editor_with_changes) {
    // Types into the editor without updating, then deletes the same parameter. The deletion comes
    // first; the question about the unsaved text follows as the editor is about to close, and
    // names the parameter in lower case.
    const auto delete_while_changed = [&](std::string_view name, std::string_view answer) {
        choose("Parameter/Edit Parameter", name);
        user.type("/* changed */");
        choose("Parameter/Delete Parameter", name);
        user.press("Yes");
        EXPECT_THAT(user.dialog(), EndsWith(rt_format("Update % before closing", rt_lower(name))));
        user.press(answer);
    };

    // The three answers differ in what is left. Yes stores the parameter again from the editor's
    // text, No discards the text, and Cancel keeps the editor open although the parameter is gone
    // from the store.
    delete_while_changed("Rate", "Yes");
    EXPECT_EQ(user.status_left(), "Parameter Rate saved");
    delete_while_changed("hours", "No");
    EXPECT_EQ(user.status_left(), "Parameter hours deleted");
    delete_while_changed("parts", "Cancel");
    EXPECT_EQ(user.status_left(), "Parameter parts deleted");

    EXPECT_THAT(kb().parameters.names(), testing::UnorderedElementsAre("trouble", "Cost", "Rate"));
    EXPECT_THAT(user.children(), ElementsAre("Parameter PARTS"));
    EXPECT_THAT(user.child_text(), HasSubstr("changed"));
}

TEST_F(delete_commands_test, remove_the_title_and_its_editor) {
    kb().title = "Garage";
    user.menu("Title/New Title");
    const std::string status = user.status_left();
    user.menu("Title/Delete Title");
    EXPECT_THAT(user.dialog(), EndsWith("Delete Title"));
    user.press("No");
    // The text before the question comes back with the note added, so the status has to be read
    // before the command is chosen.
    EXPECT_EQ(user.status_left(), status + "  cancelled");

    user.menu("Title/Delete Title");
    user.press("Yes");
    EXPECT_FALSE(kb().title);
    EXPECT_EQ(user.status_left(), "Title deleted");
    EXPECT_THAT(user.children(), ElementsAre());
}

} // namespace
} // namespace zolt
