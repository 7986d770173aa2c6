/*
 * Fills a small knowledge base and compares the parameter, value, section and whole-base listings
 * with the exact text expected. The fixture is itself the test_store, so a test sets kb directly
 * and passes store() to the function under test.
 */
#include "explain/listing_texts.h"

#include "support/kb_text.h"

#include <gmock/gmock.h>

namespace zolt::test {
namespace {

struct listing_texts : testing::Test, test_store {};

TEST_F(listing_texts, parameters_and_values_are_sorted_by_character_code) {
    define_all(*this, "parameter größe : 'Size'\ntype category\noptions\nxl - 'Very large'.\n"
                      "parameter al : ''\ntype number\n"
                      "parameter Zeta : 'Last'\ntype boolean\n");
    kb.values.add_back({"GRÖßE", std::string("xl"), source::question{}});
    kb.values.add_back({"dose", std::int16_t{3}, source::alien{}});
    kb.values.add_back({"Zeta", truth::true_, source::question{}});

    const std::string size_row = "größe\t: Size(Very large)\n";
    const std::string last_row = "Zeta\t: Last( true )\n";
    // Upper case sorts before lower case, so Zeta (Z is 90) precedes al (a is 97). In the value
    // list the same parameter moves to the front: its value was stored as GRÖßE and sorts by that
    // G (71), though the row shows the declared spelling.
    EXPECT_EQ(param_list_text(store()), (listing{last_row + "al\t: ( ? )\n" + size_row, 5}));
    EXPECT_EQ(value_list_text(store()),
              (listing{size_row + last_row + "dose\t: Parameter defined in other kb(3)\n", 5}));
}

TEST_F(listing_texts, sections_and_the_whole_knowledge_base) {
    EXPECT_EQ(section_list_text(store()), listing{});
    EXPECT_EQ(kb_list_text(store()), (listing{"Title\nSections\nParameters\n", 10}));

    const std::string next = "section next : ''\nadvice 'b'\n";
    const std::string start = "section start : '  The start  '\nadvice 'a'\n";
    const std::string age = "parameter age : 'Age'\ntype number\n";
    define_all(*this, age + next + start);
    kb.title = "Cars";
    EXPECT_EQ(section_list_text(store()), (listing{"next\t: \nstart\t: The start\n", 5}));
    // Definitions appear here as their source text, quotes and padding included, whereas the
    // section list trims the title.
    EXPECT_EQ(kb_list_text(store()).value().text,
              rt_format("Title\nCars\nSections\n%\n%\nParameters\n%\n", next, start, age));
}

} // namespace
} // namespace zolt::test
