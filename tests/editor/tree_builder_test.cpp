/*
 * Builds reference trees from knowledge base text and compares them with a one-line outline and
 * with the message box that lists the errors found. A table of cases goes through expect_trees,
 * which makes a new store for each case, so no box or definition reaches the next one. Sections
 * and parameters have a table each; the remaining tests cover the numbering of statements, the
 * depth limit and trees that grow too big.
 */
#include "editor/tree_builder.h"
#include "support/kb_text.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// A leaf is its label alone, and children follow in brackets with blanks between them: a(b(c) c)
// is a with the children b and c, where b has a child c of its own.
std::string outline(const tp_tree_node& node) {
    std::string children;
    for (const tp_tree_node& child : node.children)
        children += (children.empty() ? "" : " ") + outline(child);
    return children.empty() ? node.label : rt_format("%(%)", node.label, children);
}

// The depth limit is handed over as text, because some tests need a treelevel entry that is no
// number.
struct tree_store : test::test_store {
    explicit tree_store(std::string_view objects, std::string_view levels = "10") {
        test::prepend_config(*this, rt_format(R"(txt1("treelevel","%"))", levels));
        test::define_all(*this, objects);
    }

    std::string tree(object_kind kind, const kb_name& root) {
        const auto built = build_tree(store(), kind, root);
        return built ? outline(*built) : "none";
    }
};

// Empty findings mean that no box at all may appear. The root of each case is a.
struct tree_case {
    std::string_view objects;
    std::string_view tree;
    std::string_view findings{};
    std::string_view levels = "10";
};

void expect_trees(object_kind kind, std::string_view heading,
                  std::initializer_list<tree_case> cases) {
    for (const tree_case& each : cases) {
        SCOPED_TRACE(each.objects);
        tree_store store(each.objects, each.levels);
        EXPECT_EQ(store.tree(kind, "a"), each.tree);
        // Only the end of the box is compared, so whatever stands before the request to check the
        // knowledge base does not matter here.
        if (each.findings.empty())
            EXPECT_THAT(store.boxes, ElementsAre());
        else
            EXPECT_THAT(store.boxes,
                        ElementsAre(EndsWith(rt_format("Please check the knowledge base.\n%\n%",
                                                       heading, each.findings))));
    }
}

// A label keeps the spelling of the reference, so do B shows B although the section is b. Each
// reference to a missing section is reported, twice for do z do z. At limit 1 the children of b
// are not looked at, so its missing y goes unreported. In do_section_of, p leads to the sections
// named by its options, while a number parameter and an undefined one lead nowhere.
TEST(tree_builder, follows_the_sections_that_are_done) {
    constexpr std::string_view cycle = "Cyclical referencing (sections)\n";
    expect_trees(
        object_kind::section, "Following section error(s) has been detected:",
        {
            {"section a : '' if p (do b, stop, do c)\nsection b : '' do c\nsection c : '' exit",
             "a(b(c) c)"},
            {"section a : '' do b do b do B\nsection b : '' exit", "a(b B)"},
            {"section a : '' do a", "a(a(a))", cycle},
            {"section a : '' do b\nsection b : '' do A", "a(b(A))", cycle},
            {"section a : '' do z do z", "a(z z)", "Undefined section z\nUndefined section z\n"},
            {"section a : '' do b do z\nsection b : '' do y", "a(b z)", "Undefined section z\n",
             "1"},
            {"section a : '' do z", "a", "", "0"},
            {"section a : '' do x do_section_of p do_section_of n do_section_of undefined\n"
             "section x : '' do y\nsection y : '' exit\n"
             "parameter p type category options y, x.\nparameter n type number",
             "a(x(y) y x)"},
            {"section a : '' do_section_of p\nsection x : '' exit\n"
             "parameter p type category options x. rules x.",
             "a(x)"},
        });
}

// Names in conditions count as well as those in values, but the options of a category and the
// words of a text rule give no nodes. At limit 1 the undefined names still appear, without a
// finding. A cycle is no error here and goes on to the limit: a(b(a(b))) has three levels below
// the root.
TEST(tree_builder, follows_the_parameters_that_rules_use) {
    expect_trees(
        object_kind::parameter, "Undefined parameter(s) detected:",
        {
            {"parameter a type number rules q + Q if r, -sin(s) * 2.", "a(q Q r s)",
             "q\nQ\nr\ns\n"},
            {"parameter a type boolean rules not q and (r < s or t).", "a(q r s t)", "", "1"},
            {"parameter a type boolean options true, false. rules q.", "a(q)", "", "1"},
            {"parameter a type text rules 'is ' x if y, x.", "a(y)", "y\n"},
            {"parameter a type category options x, y. rules x if q, y.", "a(q)", "q\n"},
            {"parameter a type number rules b.\nparameter B type number rules a.", "a(b(a(b)))", "",
             "3"},
            {"", "a", "", "-1"},
        });
}

// Statement 3 is added while there is no statement 2, so the walk ends after statement 1 and z
// does not appear.
TEST(tree_builder, stops_at_a_gap_in_the_numbers_of_the_statements) {
    tree_store store("section a : '' do a", "1");
    store.kb.add_paragraph({"a", 3, {}, {act::refer{"z"}}});
    EXPECT_EQ(store.tree(object_kind::section, "a"), "a(a)");
}

// 32768 is one more than a 16-bit integer holds, and 4294967299 is 2 to the power 32 plus 3, which
// would pass for 3 if it were cut to 32 bits. A blank after the number does no harm, and facts
// without the table give 10.
TEST(tree_builder, takes_five_levels_when_the_table_gives_no_number) {
    for (const char* text : {"many", "", "32768", "4294967299"})
        EXPECT_EQ(tree_depth_limit(tree_store("", text).config), 5) << text;
    EXPECT_EQ(tree_depth_limit(tree_store("", "3 ").config), 3);
    EXPECT_EQ(tree_depth_limit(config_facts()), 10);
}

// Both trees branch by ten at each level: wide uses itself ten times, and each numbered section
// does the next one ten times. Each level also meets a missing z. Since the box for small lists y
// alone, the errors gathered for the abandoned trees must have been dropped.
TEST(tree_builder, gives_up_a_tree_that_is_too_big_and_forgets_its_errors) {
    std::string objects = "parameter wide type number rules z" + test::repeated(" + wide", 10) +
                          ".\nsection small : '' do y\n";
    for (int level = 0; level < 10; ++level)
        objects += rt_format("section s% : '' do z%\n", level,
                             test::repeated(rt_format(" do S%", level + 1), 10));
    tree_store store(objects);
    EXPECT_EQ(store.tree(object_kind::parameter, "wide"), "none");
    EXPECT_EQ(store.tree(object_kind::section, "s0"), "none");
    EXPECT_EQ(store.tree(object_kind::section, "small"), "small(y)");
    EXPECT_THAT(store.boxes, ElementsAre("ZOLT: Error: 1010: The tree for wide is to big",
                                         "ZOLT: Error: 1010: The tree for s0 is to big",
                                         EndsWith("detected:\nUndefined section y\n")));

    // This tree has a single branch, so its depth alone makes it too big.
    EXPECT_EQ(tree_store("parameter deep type number rules deep.", "32767")
                  .tree(object_kind::parameter, "deep"),
              "none");
}

} // namespace
} // namespace zolt
