/*
 * Checks the knowledge base in memory, the reading and writing of its saved facts, and the texts
 * made from values and names. Each store_test starts with a fresh test store. The reader hands
 * over facts one by one through a callback, and a faulty text must give an error code and a
 * position counted from 1. Object names match whatever their letter case, while the stored
 * spelling is that of the latest definition.
 */
#include "store/kb_terms.h"
#include "store/strings.h"
#include "store/value_texts.h"
#include "support/read_fault.h"
#include "support/test_store.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct store_test : testing::Test, test::test_store {};

TEST_F(store_test, a_new_definition_replaces_the_old_one_and_comes_first) {
    // Each definition goes to the front: Size, then colour and Size, then SIZE and colour, as SIZE
    // pushes out Size.
    for (const char* name : {"Size", "colour", "SIZE"})
        kb.define(vars{.name = name});
    EXPECT_THAT(kb.parameters.names(), ElementsAre("SIZE", "colour"));

    kb.define(section{.name = "Start"}, {{"Start", 1}, {"Start", 2}});
    kb.define(section{.name = "start"}, {{"start", 1}});
    EXPECT_THAT(kb.paragraphs_of("START"), SizeIs(1));

    // The argument is the name inside the very section being removed, so remove must not read it
    // after erasing that section.
    EXPECT_TRUE(kb.remove(object_kind::section, kb.sections.begin()->name));
    EXPECT_FALSE(kb.remove(object_kind::section, "start"));
    EXPECT_THAT(kb.paragraphs_of("start"), IsEmpty());
}

TEST_F(store_test, the_deepest_expression_survives_the_saved_text) {
    expr deep{ex::c_int{1, 0}};
    // The constant is level 1 and each pass adds one call, so the result is exactly max_expr_depth
    // deep, the edge that must still be read back.
    for (int depth = 1; depth < max_expr_depth; ++depth) {
        ex::c_func call{"abs"};
        call.arguments.push_back(std::move(deep));
        deep = {std::move(call)};
    }
    const paragraph saved{"start", 1, {ex::c_bool{truth::true_, 0}}, {act::assign{"x", 0, deep}}};

    std::string text;
    write_kb_term(text, saved);
    std::vector<kb_fact> facts;
    read_kb_terms(text + "kb_modified\n",
                  [&](kb_fact&& fact) { facts.push_back(std::move(fact)); });
    ASSERT_THAT(facts, SizeIs(2));
    EXPECT_TRUE(std::get<paragraph>(facts[0]) == saved);
}

TEST_F(store_test, a_state_fact_is_read_whole_and_dropped) {
    const std::string_view well_formed[] = {
        R"(environment("exitstatus","nill"))",
        R"(int_env("a",-3))",
        R"(textposition(12,"Missing ')'"))",
        R"(res_str("p_change") )",
        R"(checkerrorposition(sect,0x10,"x"))",
        R"(rd_str_state(3))",
        R"(session([stmt(1,[]),node(2.5,'c',$[0A],none)]))",
        R"(kb_modified)",
    };
    for (const std::string_view line : well_formed) {
        std::vector<kb_fact> facts;
        read_kb_terms(line, [&](kb_fact&& fact) { facts.push_back(std::move(fact)); });
        ASSERT_THAT(facts, SizeIs(1)) << line;
        EXPECT_TRUE(std::holds_alternative<state_fact>(facts[0])) << line;
    }

    // "session(" is 8 characters, so the fault at 2608 falls on the 2600th bracket: the reader
    // gives up on the nesting long before 100,000 levels could use up the stack.
    std::string deep = "session(";
    for (int i = 0; i < 100'000; ++i)
        deep += '[';
    test::expect_faults(
        {
            {"session(((garbage", 1407, 9},
            {"res_str(\"p_change\"", 1409, 19},
            {"environment(\"a\",\"b\")x(", 1413, 21},
            {"int_env(1 2)", 1409, 11},
            {"rd_str_state(-)", 1402, 14},
            {"kb_modified(", 1407, 13},
            {deep, 1412, 2608},
            {"evalue(\"a\",int(1),question)\tvars(", 1413, 29},
        },
        [](const std::string& text) { read_kb_terms(text, [](kb_fact&&) {}); });
    EXPECT_THROW(std::ignore = read_value_terms("mem(\"curfname\",\"a.kb\")mem("), rt_error);
}

TEST_F(store_test, texts_show_values_whatever_the_letter_case) {
    kb.values.add_back({"Age", std::int16_t{42}, source::question{}});
    const expr_list text{{ex::c_str{"is "}}, {ex::c_var{"age"}}, {ex::nl{}}, {ex::c_var{"size"}}};
    EXPECT_EQ(expr_list_text(kb, config, text), "is 42\n ..size.. ");
    EXPECT_EQ(expr_list_text(kb, config, expr_list{{ex::c_int{1}}}), std::nullopt);

    kb.define(vars{.name = "colour", .definition = def::category{{{"red", "Brick red"}}}});
    EXPECT_EQ(param_value_text(kb, config, "colour"), " ? ");
    kb.values.add_back({"colour", "RED", source::rule{1}});
    EXPECT_EQ(param_value_text(kb, config, "Colour"), "Brick red");
}

TEST_F(store_test, a_marked_name_is_found_with_or_without_its_outer_blanks) {
    EXPECT_EQ(marked_param_name("a ..car.. b"), "car");
    EXPECT_EQ(marked_param_name("..car.."), "car");
    // A letter touching either pair of dots spoils the mark; the pair must meet a blank or the end
    // of the text.
    EXPECT_EQ(marked_param_name("a..car.. "), std::nullopt);
    EXPECT_EQ(marked_param_name(" ..car..b"), std::nullopt);
}

TEST(strings, split_trim_and_sort) {
    // A semicolon ends a piece, so the leading one gives an empty piece and the trailing one gives
    // none.
    EXPECT_THAT(split_at_semicolon(";a;;b;"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(split_at_semicolon(""), IsEmpty());
    EXPECT_EQ(trim_blanks("  \ta b "), "\ta b");
    EXPECT_THAT(sort_unique_strings({"é", "b", "Z", "b"}), ElementsAre("Z", "b", "é"));
}

} // namespace
} // namespace zolt
