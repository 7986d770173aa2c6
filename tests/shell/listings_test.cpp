/*
 * Opens the listings of parameters, of the whole knowledge base and of parameter values through
 * their menu commands, and checks what their windows show, copy and print. Objects come in through
 * define, through an editor window, or straight into the store where the test needs a state that
 * would be slow to type. Updating a parameter in its editor is what makes open listings show new
 * text.
 */
#include "shell/consultation_test.h"

namespace zolt::test {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

struct listings : consultation_test {
    void define_parameter(const std::string& name) {
        define(rt_format("parameter % : 'The %'\ntype number\n", name, name));
    }

    // OK takes the parameter that the list has selected, so age must be the one selected. The
    // typed text replaces the whole selection.
    void update_descriptor(std::string_view descriptor) {
        user.menu("Parameter/Edit Parameter");
        user.press("OK");
        user.menu("Edit/Select All");
        user.type(rt_format("parameter age : '%'\ntype number\n", descriptor));
        user.menu("Parameter/Update Parameter");
    }
};

TEST_F(listings, open_once_follow_updates_and_cannot_be_changed) {
    define_parameter("age");
    user.menu("Parameter/List All Parameters");
    // The handle is kept because other windows are active by the time the tab width is read, after
    // the update has replaced the listing's text.
    const wl_window parameters = wl_active_child();
    user.menu("Consult/Show Knowledge Base");
    update_descriptor("Years");
    EXPECT_EQ(wl_editor_tab_width(parameters), 4);

    user.menu("Consult/Show Knowledge Base");
    EXPECT_THAT(user.child_text(), HasSubstr("'Years'"));
    user.menu("Parameter/List All Parameters");
    // The windows come in the order they were opened, and asking for a listing twice has added no
    // second one.
    EXPECT_THAT(user.children(),
                ElementsAre("Parameterlist", "Current knowledge base", HasSubstr("Parameter ")));

    user.menu("Edit/Select All");
    user.menu("Edit/Copy");
    user.menu("Edit/Delete");
    user.type("x");
    EXPECT_EQ(user.clipboard(), "age\t: Years( ? )\n");
    // Had Delete or the typed x changed the listing, it would no longer equal what was copied
    // before them.
    EXPECT_EQ(user.child_text(), user.clipboard());

    user.close_child();
    user.menu("Parameter/List All Parameters");
    EXPECT_EQ(user.child_caption(), "Parameterlist");
}

TEST_F(listings, a_text_that_is_too_big_opens_nothing_and_replaces_nothing) {
    define_parameter("age");
    user.menu("Consult/Show Knowledge Base");
    const std::string before = user.child_text();
    // The title goes straight into the store, so the open listing meets the oversized text only
    // when the update below refreshes it.
    kb().title = std::string(70000, 'x');
    update_descriptor("Years");
    EXPECT_EQ(user.ok(), "ZOLT: The text is too big to be shown");
    user.activate("Current knowledge base");
    EXPECT_EQ(user.child_text(), before);

    user.close_child();
    user.menu("Consult/Show Knowledge Base");
    EXPECT_EQ(user.ok(), "ZOLT: The text is too big to be shown");
    // The window left is the parameter editor; the listing was closed and could not open again.
    EXPECT_EQ(user.children().size(), 1U);
}

TEST_F(listings, the_value_list_opens_even_when_empty) {
    define_parameter("age");
    user.menu("Parameter/List Parameters With a Value");
    EXPECT_EQ(user.ok(), "Parameter valuelist: ");
    // The value is put into the store as if a question had been answered, without a consultation.
    kb().values.add_back({"age", std::int16_t{7}, source::question{}});
    user.menu("Parameter/List Parameters With a Value");
    EXPECT_EQ(user.ok(), "Parameter valuelist: age\t: The age(7)\n");
}

TEST_F(listings, a_long_one_is_printed_on_pages_with_headers) {
    // Longer than any fixed run of blanks that could stand in for its tab.
    define_parameter(std::string(30, 'z'));
    // Adding at the front puts p259 first in the store and p100 after it, the reverse of the order
    // expected in print.
    for (int number = 100; number < 260; ++number)
        kb().parameters.add_front({.name = rt_format("p%", number), .descriptor = "d"});
    user.menu("Parameter/List All Parameters");
    const auto pages = user.print_to_pdf(dir.path("list.pdf"), [&] { user.menu("File/Print"); });

    ASSERT_EQ(pages.size(), 3U);
    std::string printed;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        EXPECT_THAT(pages[index],
                    ContainsRegex(rt_format("^Parameterlist +Page -%-\n", index + 1)));
        printed += pages[index];
    }
    std::size_t place = 0;
    // Searching on from the last place also checks the order. Once a name is missing, place is
    // npos, and a search from npos finds nothing more, so one check after the loop is enough. The
    // blank after the name stands where the listing has its tab.
    for (int number = 100; number < 260; ++number)
        place = printed.find(rt_format("\np% ", number), place);
    EXPECT_NE(place, std::string::npos);

    user.menu("Parameter/Edit Parameter");
    user.choose(std::string(30, 'z'));
    user.press("OK");
    // An editor prints through the same command, and its short text must fit on one page.
    EXPECT_THAT(user.print_to_pdf(dir.path("editor.pdf"), [&] { user.menu("File/Print"); }),
                ElementsAre(HasSubstr("type number")));
}

} // namespace
} // namespace zolt::test
