/*
 * Checks how a text is cut into tokens, how its first keyword tells the kind of object, and how
 * builtin functions and procedures are looked up. For the first part the tokens are written out as
 * one line, so that a case is a pair of strings and a failure shows the whole list. The lookups
 * are asked directly, with names that must be found and names that must not.
 */
#include "language/builtins.h"
#include "language/parser.h"
#include "language/tokenizer.h"
#include "platform/rt/number.h"
#include "store/strings.h"
#include "support/kb_text.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

struct tokenizer_test : testing::Test, test::test_store {
    /// Each token as kind@position.
    std::string tokens_of(std::string_view text) {
        std::string listed;
        for (const pos_token& each : tokenize(config, text))
            listed += rt_format("%@% ", spelled(each), each.position);
        // Each token leaves a blank behind it; the last one has to go before the comparison.
        return trim_blanks(listed);
    }

    // Names and strings show their text and numbers their value, so 0x1F appears as int(31).
    static std::string spelled(const pos_token& each) {
        if (each.kind == token::id || each.kind == token::s)
            return rt_format("%(%)", each.kind == token::id ? "id" : "s", each.text);
        if (each.kind == token::int_ || each.kind == token::float_)
            return rt_format("%(%)", each.kind == token::int_ ? "int" : "real",
                             rt_short_real_text(each.number));
        // The name table is indexed by the value of the token kind and must keep the order of that
        // enumeration.
        return std::string(rt_term<token>[static_cast<std::size_t>(each.kind)]);
    }
};

TEST_F(tokenizer_test, splits_a_text_into_tokens_with_their_positions) {
    // Positions count characters, and eof lies directly behind the last token. Integers end at
    // 32767; 32768 is a real number. An exponent with a plus sign needs a number that is already
    // real: "1e+3" falls into four tokens, but "1.5E+3" and "5000000000e+3" are one each. An
    // unfinished exponent is swallowed after 1.5, while "2e" gives 2 and the name e.
    const std::pair<const char*, const char*> cases[] = {
        {" \t\n\v\f\x1a/* only */ ", "eof@0"},
        {"x /* one */ y /**/", "id(x)@0 id(y)@12 eof@13"},
        {"a < = b", "id(a)@0 le@2 id(b)@6 eof@7"},
        {"<> >/**/< >= < x >", "ne@0 ne@3 ge@10 lt@13 id(x)@15 gt@17 eof@18"},
        {"a..b. .", "id(a)@0 dotdot@1 id(b)@3 period@4 period@6 eof@7"},
        {"'it''s' \"'/*\n\"", "s(it)@0 s(s)@4 s('/*\n)@8 eof@14"},
        {"SECTION Stop quit texts", "section@0 quit@8 quit@13 id(texts)@18 eof@23"},
        {"a_1b _b", "id(a_1b)@0 id(_)@5 id(b)@6 eof@7"},
        {"größe 'é' /*€*/ Äx", "id(größe)@0 s(é)@6 id(Äx)@16 eof@18"},
        {"32767 32768 0x1F 0O17", "int(32767)@0 real(32768)@6 int(31)@12 int(15)@17 eof@21"},
        {"0x 0o8", "int(0)@0 id(x)@1 int(0)@3 id(o8)@4 eof@6"},
        {"1.5 2e3 1.5E+3 2e-3", "real(1.5)@0 real(2000)@4 real(1500)@8 real(0.002)@15 eof@19"},
        {"1.5e 1.5e-x 2e", "real(1.5)@0 real(1.5)@5 id(x)@10 int(2)@12 id(e)@13 eof@14"},
        {"1..5 1.", "int(1)@0 dotdot@1 int(5)@3 int(1)@5 period@6 eof@7"},
        {"1e+3", "int(1)@0 id(e)@1 plus@2 int(3)@3 eof@4"},
        {"5000000000e+3", "real(5e+12)@0 eof@13"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(tokens_of(text), expected) << text;
}

TEST_F(tokenizer_test, positions_go_beyond_sixteen_bits) {
    // 70000 is more than the 65535 that a 16-bit position could hold.
    EXPECT_EQ(tokens_of(std::string(70000, ' ') + "x"), "id(x)@70000 eof@70001");
}

TEST_F(tokenizer_test, the_first_keyword_tells_what_a_text_declares) {
    // What follows the keyword is not looked at: neither the illegal # nor the open string in the
    // next line matters. The nested comment, an error for the parser, is skipped here too.
    EXPECT_EQ(declared_kind(config, "\n /* a */ /* b /* */ Parameter #"), object_kind::parameter);
    EXPECT_EQ(declared_kind(config, "section'"), object_kind::section);
    // The keyword must be a whole word at the very start, outside comments and quotes.
    for (const char* title : {"", "sections", "The section", "type", "/* section", "'section'"})
        EXPECT_EQ(declared_kind(config, title), std::nullopt) << title;
}

TEST(builtins, are_found_by_their_exact_names_in_two_tables) {
    const function_info* copy = function_signature("copy");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->id, builtin_function::copy);
    EXPECT_THAT(copy->arguments,
                testing::ElementsAre(par_type::phrase, par_type::number, par_type::number));
    EXPECT_EQ(copy->result, par_type::phrase);
    EXPECT_TRUE(procedure_signature("display"));

    // A wrong case, the name of a procedure and an empty name all find no function.
    for (const char* name : {"Sin", "cf_and", "display", ""})
        EXPECT_FALSE(function_signature(name)) << name;
    EXPECT_FALSE(procedure_signature("sin"));
}

} // namespace
} // namespace zolt
