/*
 * Checks the runtime's text and number helpers against literal input and output. The cases share
 * no state and can run in any order. Together they fix that text is counted in characters rather
 * than bytes, that undecodable bytes fall back to code page 437, and that a number is accepted
 * only when the whole text spells it.
 */
#include "platform/rt/encoding.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

TEST(text, counts_cuts_and_folds_characters_not_bytes) {
    EXPECT_EQ(rt_length("Größe 😀"), 7U);
    EXPECT_EQ(rt_substr("Größe 😀", 2, 3), "öße");
    EXPECT_EQ(rt_substr("Größe 😀", 6), "😀");
    // One character in two bytes: a start beyond the last character gives an empty text, not an
    // error.
    EXPECT_EQ(rt_substr("ö", 2, 1), "");
    EXPECT_EQ(rt_upper("blåbær 😀"), "BLÅBÆR 😀");
    EXPECT_EQ(rt_lower("ÉTÉ"), "été");
    EXPECT_TRUE(rt_equal_nocase("Ærø", "æRØ"));
    // The final sigma must match a capital one, which plain lowercasing would turn into the other
    // small sigma.
    EXPECT_TRUE(rt_equal_nocase("οδός", "ΟΔΌΣ"));
    EXPECT_FALSE(rt_equal_nocase("Ærø", "Ærøs"));
    // Texts that compare equal must hash equal, or lookups in a hashed container would miss them.
    EXPECT_EQ(rt_nocase_hash()("Ærø"), rt_nocase_hash()("æRØ"));
}

TEST(text, splits_into_tokens) {
    std::vector<std::string_view> tokens;
    // The call shortens text itself, which is what ends the loop.
    for (std::string_view text = " *blå_2.bmp\n1.5€ _x"; !text.empty();)
        tokens.push_back(rt_str_next_token(text));
    EXPECT_THAT(tokens, testing::ElementsAre("*", "blå_2", ".", "bmp", "1.5", "€", "_", "x"));
}

TEST(text, fills_placeholders_without_looking_into_the_values) {
    // If the inserted value were scanned again, 3 would land in it and give "503 of %".
    EXPECT_EQ(rt_format("% of %", "50%", 3), "50% of 3");
    EXPECT_EQ(rt_format("none", "surplus"), "none");
}

TEST(text, bytes_that_are_not_utf8_are_code_page437) {
    EXPECT_EQ(rt_decode_text("bl\x86\r\n"), "blå\n");
    // The literal is split because the hex escape would otherwise take in the b that follows.
    EXPECT_EQ(rt_decode_text("\xEF\xBB\xBF"
                             "blå\r\n"),
              "blå\n");
    for (const char* invalid : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"})
        EXPECT_FALSE(rt_is_utf8(invalid));
}

TEST(numbers, reals_keep_eleven_digits) {
    // The form is chosen after rounding: 999999999.999999 becomes 1000000000 at eleven digits and
    // so takes an exponent.
    const std::pair<double, std::string_view> cases[] = {
        {0, "0"},
        {-1.5, "-1.5"},
        {100, "100"},
        {0.001, "0.001"},
        {1e-10, "0.0000000001"},
        {1e-11, "1.E-11"},
        {999999999, "999999999"},
        {999999999.999999, "1.E+09"},
        {3.14159265358979, "3.1415926536"},
        {1.2345678901234e13, "1.2345678901E+13"},
        {std::numeric_limits<double>::max(), "1.7976931348E+308"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(rt_real_text(value), text);
        EXPECT_TRUE(rt_text_to_real(text)) << text;
    }
}

TEST(numbers, a_whole_text_must_spell_the_number) {
    EXPECT_EQ(rt_text_to_integer(" -32768 "), -32768);
    EXPECT_EQ(rt_text_to_integer("0x1A"), 26);
    EXPECT_EQ(rt_text_to_integer("0o17"), 15);
    for (const char* text : {"", "32768", "+1", "--1", "1.0", "10abc", "0x"})
        EXPECT_FALSE(rt_text_to_integer(text)) << text;
    EXPECT_EQ(rt_text_to_real("+1e3"), 1000);
    for (const char* text : {"", ".", "inf", "nan", "1e999", "+-1", "1,5"})
        EXPECT_FALSE(rt_text_to_real(text)) << text;
}

} // namespace
} // namespace zolt
