/*
 * Evaluates expressions taken from knowledge base text and checks the value together with the
 * messages shown on the way. The fixture is both the store and the host: evaluate defines a
 * section around the text, takes the parsed expression out of it and runs it against the shared
 * engine state. A type error gives no value at all, while an illegal function call gives the empty
 * text. Where a text would be too long to write out, call_function is used directly.
 */
#include "engine/evaluator.h"
#include "engine/functions.h"
#include "store/text_buffer.h"
#include "support/kb_text.h"
#include "support/scripted_host.h"

#include <gmock/gmock.h>
#include <set>

namespace zolt::test {
namespace {

using namespace std::string_literals;

// Integers of a knowledge base have 16 bits. The same number as a real is a different kb_value, so
// the tests tell 7 from 7.0.
kb_value whole(int number) {
    return static_cast<std::int16_t>(number);
}

struct expressions : testing::Test, scripted_host {
    engine_state state{store(), *this};

    // Each parameter stands for one kind of operand. The parameter unasked has no rules, so
    // needing its value would put a question to the host and leave a line in shown.
    expressions() {
        define_all(*this, R"(
parameter word type text rules 'word'.
parameter lines type text rules 'a' & 'b'.
parameter five type number rules 5.
parameter maybe type boolean rules unknown.
parameter unasked type number
)");
    }

    // Defining start again replaces the section, so its first action is the new assignment. That
    // assignment is never carried out; only its right side is evaluated. The list of messages is
    // emptied first and holds those of this call alone.
    maybe_value evaluate(std::string_view text) {
        shown.clear();
        define_all(*this, rt_format("section start assign x := %", text));
        turn run(state);
        return eval_expr(run, std::get<act::assign>(kb.paragraphs_of("start")[0].actions[0]).value);
    }

    // A case passes only when its value is right and no message or question appeared.
    void expect_values(std::initializer_list<std::pair<std::string_view, kb_value>> cases) {
        for (const auto& [text, expected] : cases) {
            SCOPED_TRACE(text);
            const maybe_value value = evaluate(text);
            EXPECT_EQ(value, expected);
            EXPECT_THAT(shown, testing::IsEmpty());
        }
    }
};

// A result outside -32768 to 32767 becomes a real: 300 * 300 is 90000.0, and negating -32768 gives
// 32768.0. Division gives a real even when it comes out even, so 4 / 2 is 2.0.
TEST_F(expressions, arithmetic_keeps_integers_while_they_fit) {
    expect_values({
        {"1 + 2 * 3", whole(7)},
        {"1 + 2.0", 3.0},
        {"4 / 2", 2.0},
        {"-five", whole(-5)},
        {"-0.5", -0.5},
        {"32767 + 1", 32768.0},
        {"-32767 - 1", whole(-32768)},
        {"-32767 - 2", -32769.0},
        {"-(-32767 - 1)", 32768.0},
        {"300 * 300", 90000.0},
    });
    // The quotient counts as 0 after the message, and the evaluation goes on to 0 + 1.
    EXPECT_EQ(evaluate("5 / 0 + 1"), kb_value(1.0));
    EXPECT_THAT(shown, testing::ElementsAre("box ZOLT: Division by zero is not allowed"));
}

// The left side decides alone where it can. For and, a left side that is not true gives false, so
// unknown does too; otherwise the right side is the result, as in true and five. For or, a true
// left side is the result, otherwise the right side is. Equality of texts ignores case while their
// order does not, and the truth values are ordered unknown, false, true.
TEST_F(expressions, logic_has_three_values_and_asks_no_more_than_it_needs) {
    using enum truth;
    expect_values({
        {"maybe and unasked > 1", false_},
        {"true or unasked > 1", true_},
        {"true and maybe", unknown},
        {"maybe or false", false_},
        {"false or maybe", unknown},
        {"not maybe", unknown},
        {"not false", true_},
        {"true and five", whole(5)},
        {"'Yes' = 'yes'", true_},
        {"'Yes' <> 'yes'", false_},
        {"'abc' > 'ABC'", true_},
        {"'ab' < 'abc'", true_},
        {"'é' > 'z'", true_},
        {"2 = 2.0", true_},
        {"2 >= 2.5", false_},
        {"2 <= 2", true_},
        {"true > false", true_},
        {"maybe < false", true_},
        {"maybe = unknown", true_},
        {"known(unasked)", false_},
        {"known(maybe)", true_},
        {"known('FIVE')", true_},
    });
}

// An operand without a value is a type error again for the operator around it, so (word + 1) * 2
// shows two boxes. The product of the two exponentials is too large for a real and is reported in
// the same way.
TEST_F(expressions, a_type_error_is_reported_by_each_operator_around_it) {
    const std::vector<std::pair<std::string_view, std::size_t>> cases{
        {"word + 1", 1}, {"(word + 1) * 2", 2}, {"not five", 1},     {"word < five", 1},
        {"word / 0", 1}, {"picture 'map'", 1},  {"min(word, 1)", 1}, {"exp(700) * exp(700)", 1},
    };
    for (const auto& [text, boxes_shown] : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(evaluate(text));
        // Each box takes two lines of the list, its title line and the message.
        EXPECT_EQ(shown.size(), 2 * boxes_shown);
        EXPECT_EQ(std::ranges::count(shown, "| Type error in expression"), boxes_shown);
    }
}

TEST_F(expressions, number_functions) {
    expect_values({
        {"sin(0)", 0.0},
        {"cos(0)", 1.0},
        {"round(tan(1) * 1000)", whole(1557)},
        {"round(arctan(1) * 4000)", whole(3142)},
        {"exp(0)", 1.0},
        {"ln(exp(1))", 1.0},
        {"log(100)", 2.0},
        {"sqrt(4)", 2.0},
        {"sqr(-3)", 9.0},
        {"power(2, 3)", 8.0},
        {"abs(-3)", 3.0},
        {"int(-2.9)", whole(-2)},
        {"trunc(-2.7)", whole(-2)},
        {"frac(-2.75)", -0.75},
        {"round(2.5)", whole(3)},
        {"round(-2.5)", whole(-2)},
        {"div(-7, 2.0000001)", whole(-3)},
        {"mod(-7, 3)", whole(-1)},
        {"inc(1)", whole(2)},
        {"dec(1.5)", 0.5},
        {"inc(32767)", 32768.0},
        {"dec(-32767 - 1)", -32769.0},
        {"min(2, 3)", whole(2)},
        {"cf_and(2, 3.0)", 2.0},
        {"max(2, 3)", whole(3)},
        {"cf_or(2.5, 1)", 2.5},
        {"cf_not(0.25)", -0.25},
        {"cf_add(0.5, 0.5)", 0.75},
        {"cf_add(-0.5, -0.5)", -0.75},
        {"cf_add(0.75, -0.5)", 0.5},
        {"cf_add(-0.5, 0)", -0.5},
        {"check_sum(1, 2, 3)", 3.0},
        {"randomint(1)", whole(0)},
    });
}

// Lengths and positions count characters, not bytes: été has three, although UTF-8 needs five
// bytes for it, and the t is at 2. A line break counts as two, so lines has length 4. The argument
// of chr wraps at 256: 321 is 65, an A, and 256 gives the empty text. Text that is no number gives
// 0 instead of an error.
TEST_F(expressions, text_functions_count_characters) {
    expect_values({
        {"upcase('Blå')", "BLÅ"s},
        {"lowcase('ÉA')", "éa"s},
        {"chr(321)", "A"s},
        {"chr(130.0)", "é"s},
        {"chr(256)", ""s},
        {"str(-4)", "-4"s},
        {"str(1000000.0)", "1e+06"s},
        {"concat('ab', 'cd')", "abcd"s},
        {"startstr(2, 'été')", "ét"s},
        {"endstr(3, 'été')", ""s},
        {"ending(1, 'été')", "té"s},
        {"strlen('été')", whole(3)},
        {"strlen(lines)", whole(4)},
        {"copy('été', 2, 2)", "té"s},
        {"copy('abc', 4, 0)", ""s},
        {"delete('abcdef', 2, 3)", "aef"s},
        {"pos('t', 'été')", whole(2)},
        {"pos('T', 'été')", whole(0)},
        {"pos(1, 'abc')", whole(0)},
        {"ival(' 12\t')", whole(12)},
        {"ival('12.5')", whole(0)},
        {"ival(12)", whole(0)},
        {"ival()", whole(0)},
        {"rval(' 2.5 ')", 2.5},
        {"rval('x')", 0.0},
    });
    // Asking for more characters than there are is reported in a box of its own, not as an illegal
    // call.
    EXPECT_EQ(evaluate("startstr(4, 'abc')"), kb_value(""s));
    EXPECT_THAT(shown, testing::ElementsAre(
                           "box Error: The number 4 is bigger than the length of the string: abc"));

    // Two halves fill a text exactly to the limit; one character more and the result is empty. The
    // length 65504 is beyond the 16-bit integers and comes back as a real.
    const std::string half(text_buffer::limit / 2, 'x');
    const auto concat = [&](const std::string& more) {
        return call_function(state, "concat", std::vector<kb_value>{half, half + more});
    };
    EXPECT_EQ(concat(""), kb_value(half + half));
    EXPECT_EQ(concat("x"), kb_value(""s));
    EXPECT_EQ(call_function(state, "strlen", std::vector<kb_value>{half + half}),
              kb_value(65504.0));
}

// Some calls fail only by their result: round(32767.5) and div(-32768,-1) would both be 32768,
// which is no integer here. The calls are written without blanks after the commas, because the box
// is compared with this very text once the quotes are gone.
TEST_F(expressions, an_illegal_call_is_reported_and_gives_the_empty_text) {
    for (const std::string call : {"sqrt(-1)",
                                   "ln(0)",
                                   "exp(1000)",
                                   "power(0,2)",
                                   "sin()",
                                   "sin(1,2)",
                                   "sin('x')",
                                   "min(1)",
                                   "int(100000)",
                                   "round(32767.5)",
                                   "div(5,2.5)",
                                   "div(1,0)",
                                   "mod(1,0)",
                                   "div(-32768,-1)",
                                   "calc_cf(1,-1)",
                                   "check_sum(-1,0,0)",
                                   "inc('x')",
                                   "randomint(0)",
                                   "upcase(5)",
                                   "chr(65.5)",
                                   "str('x')",
                                   "concat('a',1)",
                                   "startstr(1.5,'abc')",
                                   "endstr(-1,'abc')",
                                   "copy('abc',2,5)",
                                   "delete('abc',0,1)",
                                   "pos('','abc')",
                                   "known(1)",
                                   "date()",
                                   "dde_request(1,'a')",
                                   "dde_request_number(1,'a')",
                                   "dde_initiate('a','b')"}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(evaluate(call), kb_value(""s));
        std::string named = "| " + call;
        std::erase(named, '\'');
        EXPECT_THAT(shown, testing::ElementsAre(
                               "box Error: Error in function call. Illegal arguments", named));
    }
}

// The time has dots between its parts.
TEST_F(expressions, the_clock_and_the_generator) {
    EXPECT_THAT(std::get<std::string>(evaluate("time()").value()),
                testing::MatchesRegex("[0-2][0-9]\\.[0-5][0-9]\\.[0-6][0-9]"));

    std::set<kb_value> reals;
    std::set<kb_value> integers;
    // With 200 draws from three numbers, the chance that one of them never comes is about 2 in 10
    // to the power 35, so the test does not depend on luck.
    for (int i = 0; i < 200; ++i) {
        reals.insert(evaluate("random()").value());
        integers.insert(evaluate("randomint(3)").value());
    }
    // The set is sorted, so its first and last elements are the smallest and the largest draw. 0
    // may occur and 1 may not.
    EXPECT_EQ(reals.size(), 200);
    EXPECT_GE(*reals.begin(), kb_value(0.0));
    EXPECT_LT(*reals.rbegin(), kb_value(1.0));
    EXPECT_EQ(integers, (std::set{whole(0), whole(1), whole(2)}));
}

} // namespace
} // namespace zolt::test
