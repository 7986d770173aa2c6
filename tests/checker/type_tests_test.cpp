/*
 * Tests the functions that judge single values by type: whether a value fits its parameter,
 * whether two values can be compared, and which options a category has. Misfits must also show a
 * message box, so the fixture's boxes are read after each check.
 */
#include "checker/type_tests.h"

#include "support/kb_text.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

using testing::ElementsAre;
using testing::Optional;

struct type_tests_test : testing::Test, test::test_store {
    // The cast is needed because a plain 1 is an int, which kb_value does not hold.
    const kb_value integer = std::int16_t{1};
};

TEST_F(type_tests_test, a_value_that_does_not_fit_its_parameter_is_reported) {
    test::define_all(*this, "parameter b type boolean\n"
                            "parameter n type number\n"
                            "parameter t type text\n"
                            "parameter c type category options red.");
    using assignment = std::pair<const char*, kb_value>;
    // These all fit. A number takes integers and reals, a category takes any text even if it is no
    // option, and the letter case of the parameter's name does not matter.
    for (const auto& [name, value] : std::initializer_list<assignment>{
             {"B", truth::unknown}, {"n", integer}, {"n", 2.5}, {"t", ""}, {"c", "blue"}}) {
        EXPECT_TRUE(check_value_type(store(), name, value)) << name;
        EXPECT_THAT(take_boxes(), ElementsAre());
    }
    // The value unsolveable does not fit even a boolean, and an undefined parameter is reported
    // just like a wrong type.
    for (const auto& [name, value] : std::initializer_list<assignment>{{"b", truth::unsolveable},
                                                                       {"n", "1"},
                                                                       {"t", truth::true_},
                                                                       {"c", integer},
                                                                       {"x", ""}}) {
        EXPECT_FALSE(check_value_type(store(), name, value)) << name;
        EXPECT_THAT(
            take_boxes(),
            ElementsAre("ZOLT: Please check the knowledge base.\nType error in expression"));
    }
}

TEST_F(type_tests_test, the_texts_of_a_type_error_are_missed_in_the_order_of_the_message) {
    // With both texts gone, each lookup shows its own box before the message, which is then left
    // with nothing but its title.
    drop_texts({"chck_kb", "chck_typeerror"});
    report_type_error(store());
    EXPECT_THAT(take_boxes(), ElementsAre("ZOLT: Missing symbol in chck_kb:",
                                          "ZOLT: Missing symbol in chck_typeerror:", "ZOLT: "));
}

TEST_F(type_tests_test, only_values_of_one_type_can_be_compared) {
    EXPECT_TRUE(compatible_values(integer, 2.5));
    EXPECT_TRUE(compatible_values("a", "b"));
    EXPECT_TRUE(compatible_values(truth::true_, truth::unknown));
    EXPECT_FALSE(compatible_values("1", integer));
    // The value unsolveable cannot be compared even with itself, although both sides have the same
    // type.
    EXPECT_FALSE(compatible_values(truth::unsolveable, truth::unsolveable));
}

TEST_F(type_tests_test, a_category_has_its_options_with_or_without_rules) {
    test::define_all(*this, "parameter plain type category options b - 'B', a.\n"
                            "parameter ruled type category options x. rules x.\n"
                            "parameter yes type boolean options true.");
    // The names of the options are given in the order of their definition, without the text 'B'.
    EXPECT_THAT(category_options(kb, "PLAIN"), Optional(ElementsAre("b", "a")));
    EXPECT_THAT(category_options(kb, "ruled"), Optional(ElementsAre("x")));
    // Options of a boolean do not make a category, so the result is empty as for an undefined
    // name.
    EXPECT_FALSE(category_options(kb, "yes"));
    EXPECT_FALSE(category_options(kb, "nothing"));
}

} // namespace
} // namespace zolt
