/*
 * Checks the wording that expr_text gives an expression. Most tests go through printed, which
 * parses the written text as the value of an assignment in a store of its own and prints the
 * resulting tree, so they lean on the parser as well. One test builds its trees by hand and passes
 * them straight to the printer.
 */
#include "explain/expr_printer.h"
#include "support/kb_text.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

std::string printed(const std::string& written) {
    test_store store;
    // colour is declared so that it prints as its quoted text, "the colour"; undeclared names such
    // as a print as they are spelled.
    define_all(store, "parameter colour : 'the colour' type text\n"
                      "section start assign x := " +
                          written);
    const action& statement = store.kb.paragraphs_of("start")[0].actions[0];
    return expr_text(store.store(), std::get<act::assign>(statement).value);
}

void expect_printed(const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [written, text] : cases)
        EXPECT_EQ(printed(written), text) << written;
}

TEST(expr_printer, words_each_kind_of_operand) {
    expect_printed({
        {"COLOUR = 'red'", "the colour is red"},
        {"colour <> 'red'", "the colour<>red"},
        {"'red' = colour", "red=the colour"},
        {"colour = Red", "the colour=Red"},
        {"true or false or unknown", " true  or  false  or  unknown "},
        {"2.0 + 0.05 + 1000000000.0 >= 7", "2+0.05+1.E+09>=7"},
        {"max(min(a, b), time())", "max(min(a,b),time())"},
        {"max(picture 'p', a)", "max(a)"},
    });
}

TEST(expr_printer, doubles_an_apostrophe_except_after_is) {
    test_store store;
    const auto compared = [&](token relation) {
        return expr_text(store.store(),
                         {ex::rel{expr{ex::c_var{"x"}}, relation, expr{ex::c_str{"it's"}}}});
    };
    EXPECT_EQ(compared(token::eq), "x is it's");
    EXPECT_EQ(compared(token::ne), "x<>it''s");
}

// A bracket goes where grouping to the left gives the same meaning: (d + e) after a plus loses it,
// but (b - c) after a minus keeps it, since a-b-c would mean (a-b)-c.
TEST(expr_printer, brackets_an_operand_only_where_the_meaning_needs_it) {
    expect_printed({
        {"a - (b - c) + (d + e)", "a-(b-c)+d+e"},
        {"(a - b) - c", "a-b-c"},
        {"(a + b) * (c / d)", "(a+b)*c/d"},
        {"(a + b) / (c * d)", "(a+b)/(c*d)"},
        {"a / (b / c)", "a/(b/c)"},
        {"a / -(b * c)", "a/(-b*c)"},
        {"-(a + b) - -c", "-(a+b)--c"},
        {"(a or b) and (c or d)", "(a or b) AND\n(c or d)"},
        {"a or (b and c)", "a or b AND\nc"},
        {"not (a and b)", "it is not true that (a AND\nb)"},
        {"not (a > b) and c", "it is not true that a>b AND\nc"},
        {"(not a) = (b < c)", "(it is not true that a)=(b<c)"},
    });
}

TEST(expr_printer, copes_with_the_deepest_expression) {
    std::string sum = "1";
    // Since + groups to the left, max_expr_depth - 1 additions put the first "1" max_expr_depth
    // levels down, without a single bracket in the text.
    for (int depth = 1; depth < max_expr_depth; ++depth)
        sum += "+1";
    EXPECT_EQ(printed(sum), sum);
}

} // namespace
} // namespace zolt::test
