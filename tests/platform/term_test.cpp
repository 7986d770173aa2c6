/*
 * Loads facts from text and saves them again, comparing the result with the expected text. The
 * small record types here describe themselves through `term`, and `sample` wraps them into one
 * recursive type.
 */
#include "platform/rt/term.h"
#include "support/read_fault.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

// `group` holds samples and `sample` holds a group by value, so the vector has to be declared with
// the type still incomplete.
struct sample;

struct mark {
    static constexpr auto term = rt_record("mark");
};

struct values {
    std::int16_t integer = 0;
    double real = 0;
    std::string text;
    char32_t character = 0;
    rt_block block;
    static constexpr auto term = rt_record("values", &values::integer, &values::real, &values::text,
                                           &values::character, &values::block);
};

struct group {
    std::vector<sample> members;
    static constexpr auto term = rt_record("group", &group::members);
};

struct sample {
    // The wrapper adds no name of its own to the text; a bare integer is written as int(3).
    std::variant<mark, values, group, std::int16_t> node;
    static constexpr auto term = rt_wrapper(&sample::node);
};

std::string rewritten(std::string_view text) {
    std::vector<sample> facts;
    rt_db_load<sample>(text, [&](sample&& fact) { facts.push_back(std::move(fact)); });
    return rt_db_save(facts);
}

TEST(saved_facts, what_is_written_reads_back_the_same) {
    const std::string text = R"(values(-7,1.E-11,"a\"b\\c\nå",'\n',$[0A,FF,00])
group([mark,group([]),int(3)])
mark
)";
    EXPECT_EQ(rewritten(text), text);
    EXPECT_EQ(rewritten(""), "");
}

TEST(saved_facts, the_reader_accepts_more_than_the_writer_writes) {
    // The backslash in c:\dir begins no known escape, so it is kept, and the writer doubles it.
    EXPECT_EQ(rewritten(R"( values( 0x7FFF , +2e1, "c:\dir" , 'å', $[ 0a ] )  )"),
              R"(values(32767,20,"c:\\dir",'å',$[0A]))"
              "\n");
}

TEST(saved_facts, the_rest_of_a_line_is_ignored_unless_another_fact_begins_there) {
    // The text after int(4) begins with a digit, so it cannot be a fact.
    EXPECT_EQ(
        rewritten("int(1)garbage\nint(2)\t\nint(3) % mine (a note)\ngroup([]))\nint(4) 2(x)\n"),
        "int(1)\nint(2)\nint(3)\ngroup([])\nint(4)\n");
}

TEST(saved_facts, every_fault_has_its_code_and_position) {
    // Each row has the text, the code and the position, which starts at 1 and counts characters,
    // not bytes: in int(40000) the number begins at 5.
    test::expect_faults(
        {
            {"int(40000)", 1401, 5},
            {"values(1,x", 1402, 10},
            {"values(1,1,x", 1403, 12},
            {"values(1,1,\"open\\\nmark\")", 1403, 18},
            {"values(1,1,\"å\",'ab'", 1404, 18},
            {"values(1,1,\"\",'a',$[])", 1401, 21},
            {"values(1,1,\"\",'a',[00])", 1410, 19},
            {"group(mark)", 1405, 7},
            {"group([int(1);", 1406, 14},
            {"mark\n\nmark", 1407, 7},
            {"mark\n  \nmark", 1407, 9},
            {"int(1)int(2)", 1413, 7},
            {"mark\nint(1) \t values(", 1413, 16},
            {"group([])_x(", 1413, 10},
            {"int (1)", 1407, 1},
            {"group([mark ,mark])", 1407, 8},
            {"int", 1408, 4},
            {"int(1,2)", 1409, 6},
        },
        [](const std::string& text) { rewritten(text); });
}

TEST(saved_facts, endless_nesting_is_a_fault) {
    std::string text;
    // Deep enough to exhaust the stack if the reader recursed without a limit.
    for (int i = 0; i < 100'000; ++i)
        text += "group([";
    EXPECT_THAT([&] { rewritten(text); }, testing::Throws<rt_error>(testing::Property(
                                              &rt_error::code, rt_code::nested_too_deeply)));
}

} // namespace
} // namespace zolt
