/*
 * Runs check_kb on whole knowledge bases written as text and compares how the check ends: passed
 * with a report, stopped at an error with a position, or abandoned with a message box. The fixture
 * defines each text in its own store and also watches the check status, which becomes ok only for
 * a passed check. Error cases carry a "^" at the expected place, which is taken out before the
 * check and compared afterwards. Later tests add facts by hand and build chains as deep as the
 * limits of the checker.
 */
#include "checker/checker.h"

#include "checker/check_depth.h"
#include "support/kb_text.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The cases below use b, n, t and c without defining them, because this text is put in front of
// theirs.
constexpr std::string_view one_of_each = "parameter b type boolean\n"
                                         "parameter n type number\n"
                                         "parameter t type text\n"
                                         "parameter c type category options red.\n";

struct checker_test : testing::Test, test::test_store {
    check_result check(std::string_view text) {
        // Each check starts from empty facts, so one test can check several texts without the
        // definitions of one reaching the next.
        kb = {};
        test::define_all(*this, text);
        return check_kb(store());
    }

    std::string report_of(std::string_view text) {
        // When the check did not pass, std::get throws, so the test fails here and no empty report
        // is compared.
        return std::get<check_passed>(check(text)).report;
    }

    /// The text follows "section start ", and a "^" in it marks the place of the error.
    void expect_errors(std::string_view message, std::initializer_list<std::string_view> cases) {
        for (const std::string_view each : cases) {
            SCOPED_TRACE(each);
            const std::string marked = rt_format("%section start %", one_of_each, each);
            std::string text = marked;
            std::erase(text, '^');

            const check_result result = check(text);
            const auto* error = std::get_if<check_error>(&result);
            // A failure here leaves only this helper. The remaining cases of the list are skipped,
            // but the calling test goes on.
            ASSERT_TRUE(error);
            EXPECT_EQ(error->message, message);
            // The position counts from the start of the faulty object's own source, not of the
            // whole text. So the "^" is put back into a copy of that source, and the result must
            // occur in the marked text. This proves both the object and the offset.
            std::string source = *kb.source_of(error->kind, error->name);
            EXPECT_THAT(marked, testing::HasSubstr(source.insert(error->position, "^")));
            EXPECT_EQ(kb.checkstatus, check_status::nill);
            EXPECT_THAT(boxes, IsEmpty());
        }
    }

    void expect_abandoned(const check_result& result, std::string_view box) {
        EXPECT_EQ(result, check_result(check_abandoned{}));
        EXPECT_THAT(take_boxes(), ElementsAre(box));
        EXPECT_EQ(kb.checkstatus, check_status::nill);
    }
};

// Names match in either letter case: START, B and P reach start, b and p. Each parameter hangs on
// another kind of link, such as an explanation, a question, a rule or the condition of a rule. The
// option x of u needs no section, since no do_section_of names u, and a rule of u may give a value
// that is not among its options.
TEST_F(checker_test, passes_when_everything_is_reached) {
    EXPECT_EQ(report_of("section START do a do B\n"
                        "section a do b\n"
                        "section b if P advice str(q)\n"
                        "parameter p type boolean explanation e options . rules r. question q\n"
                        "parameter q type number\n"
                        "parameter r type boolean\n"
                        "parameter e type text rules u if v.\n"
                        "parameter u type category options x. rules nowhere if w.\n"
                        "parameter v type boolean\n"
                        "parameter w type boolean"),
              "No errors found");
    EXPECT_EQ(kb.checkstatus, check_status::ok);
    EXPECT_EQ(report_of(test::generated_kb(50)), "No errors found");
}

// Being named in known or clear_value does not count as use, so k and v are reported, the later
// definition first. Each do_section_of c reports blue again, hence the two lines, while RED finds
// the section red. Idle is never reached, so its call of an undefined section is no error. The
// check still passes with status ok.
TEST_F(checker_test, reports_what_is_never_used_and_options_without_a_section) {
    EXPECT_EQ(report_of("section start do_section_of c do_section_of c\n"
                        "if known(k) call clear_value(v)\n"
                        "section red exit\n"
                        "section Idle do nowhere\n"
                        "parameter c type category options RED, blue. rules red.\n"
                        "parameter k type number\n"
                        "parameter v type number"),
              "\nParameter(s) not used \t: v"
              "\nParameter(s) not used \t: k"
              "\nSection(s) not used \t: Idle"
              "\nUndefined section \t: blue"
              "\nUndefined section \t: blue");
    EXPECT_EQ(kb.checkstatus, check_status::ok);
}

TEST_F(checker_test, accepts_what_the_type_rules_allow) {
    // The rules are loose on purpose of these cases: a category takes a text outside its options,
    // numbers and booleans mix when the value comes from an operator, and known, picture and chain
    // accept names that nothing defines. A bare 1 assigned to b is an error, though, as the next
    // test shows.
    for (const char* statement :
         {"assign n := 2.5", "assign c := 'any'", "assign t := c", "assign c := t",
          "assign n := n < 1", "assign b := n + 1", "if c = 'x' and 'x' = c exit",
          "if (b or b) < not b exit", "if known(nothing) or known('n') exit",
          "advice b n t c picture nothing & strlen(c)", "call hyperadvice(t, -n)",
          "chain 'nowhere'"}) {
        const check_result result = check(rt_format("%section start %", one_of_each, statement));
        EXPECT_TRUE(std::holds_alternative<check_passed>(result)) << statement;
    }
}

TEST_F(checker_test, finds_the_first_type_error) {
    // In a comparison the left operand sets the type, so the mark stands at the right one
    // whichever of the two is the number. The last case holds two errors, and the one in the
    // section is found first: the use of p is judged before its rules are followed.
    expect_errors("Type error in expression",
                  {"if ^n exit",
                   "if ^sin(1) exit",
                   "if n = ^'a' exit",
                   "if 'a' = ^n exit",
                   "if b and not ^t exit",
                   "if n + 1 = ^true exit",
                   "assign n := ^'a' * 'b'",
                   "assign n := 1 / -^b",
                   "assign t := ^1.5",
                   "assign b := ^1",
                   "advice sin(^t)",
                   "call sound(1, ^c)",
                   "call clear_value(^1)",
                   "if n = picture ^'p' exit",
                   "assign t := picture picture (^n + 1)",
                   "advice p\nparameter p type number rules 1, ^'x'.",
                   "advice p\nparameter p type number rules 'x' if ^n.",
                   "advice p\nparameter p type boolean options true. rules ^t if b.",
                   "advice p\nparameter p type text rules 'x' if ^n.",
                   "advice p\nparameter p type category options x. rules x if ^n.",
                   "if ^p exit\nparameter p type number rules 'x'."});
}

TEST_F(checker_test, finds_what_is_undefined_or_miscalled) {
    // Several cases hold two undefined names to fix the order of the search. A called section is
    // checked at its call, before the statements that follow it, and statements after an exit are
    // checked too. An explanation comes before the question, and the question before the rules.
    expect_errors("Parameter not defined",
                  {"advice 'a' ^x y", "assign ^x := y", "do_section_of ^x",
                   "do other advice y\nsection other (exit, advice ^x)",
                   "advice p\nparameter p type text explanation ^x question y",
                   "advice p\nparameter p type text rules x. question ^y",
                   "advice p\nparameter p type text rules 'a' ^x."});
    expect_errors("Undefined section", {"do ^nowhere"});
    expect_errors("do_section_of take only a category parameter", {"do_section_of ^t"});
    // The number of arguments is checked before the arguments themselves, otherwise the undefined
    // x would be reported here.
    expect_errors("Illegal number of arguments, should be 1",
                  {"if ^sin(x, 2) exit", "call ^clear_value(n, t)"});
    expect_errors("Illegal number of arguments, should be 2", {"call ^sound()"});

    // The configuration gives built-in names other spellings: g stands for SIN, which is found in
    // capitals too. A procedure with an unknown name passes, even with an undefined argument, but
    // an unknown function is an error.
    test::prepend_config(*this, "function_name(\"gone\",\"f\")\nfunction_name(\"SIN\",\"g\")\n"
                                "procedure_name(\"gone\",\"p\")");
    expect_errors("Function not defined", {"call p(x) advice g(1) ^f(x)"});
}

TEST_F(checker_test, finds_cycles_whatever_the_letter_case) {
    // The mark stands at the reference that closes the circle, not at the one that enters it. With
    // do_section_of that is the parameter's name, because one of its options names a section still
    // being checked. The option x has no section and does not get in the way.
    expect_errors("Cyclical referencing (sections)",
                  {"do ^start", "do ^START", "do a\nsection a do b\nsection b do ^A",
                   "do a\nsection a do_section_of ^p\nparameter p type category options x, Start.",
                   "do_section_of p\nsection x do ^start\n"
                   "parameter p type category options x. rules x."});
    expect_errors("Cyclical referencing (parameters)",
                  {"if p exit\nparameter p type boolean rules q.\n"
                   "parameter q type boolean rules ^p.",
                   "advice p\nparameter p type number rules ^P + 1.",
                   "do_section_of p\nparameter p type category options x. question ^p"});
}

TEST_F(checker_test, does_not_pass_without_a_start) {
    expect_abandoned(check(""), "ZOLT: Section 'start' not found");
    expect_abandoned(check("section other exit"), "ZOLT: Section 'start' not found");
}

TEST_F(checker_test, does_not_pass_when_the_report_is_too_long_to_show) {
    // The added start section does nothing but exit, so the generated objects are left unused and
    // lengthen the report. A report that cannot be shown must not count as a pass.
    expect_abandoned(check(test::generated_kb(3000) + "section start exit"),
                     "ZOLT: The text is too big to be shown");
}

TEST_F(checker_test, copes_with_facts_that_no_text_gives) {
    test::define_all(*this, "section start exit");
    // From here on check_kb is called directly, since the fixture's check would clear the facts
    // that are added by hand.
    kb.add_paragraph({"start", 3, {ex::c_int{}}, {}});
    EXPECT_EQ(check_kb(store()), check_result(check_passed{"No errors found"}));

    kb.define(vars{.name = "p", .definition = def::fact{{{rule::exp{{ex::c_int{}}}}}}});
    // The 7 given with the item must come back as the position of the error.
    kb.add_paragraph({"start", 2, {ex::c_var{"p", 7}}, {}});
    EXPECT_EQ(check_kb(store()),
              check_result(check_error{object_kind::section, "start", 7, "Parameter not defined"}));
}

TEST_F(checker_test, follows_long_chains_up_to_its_limit) {
    // A link has its own number at "#" and that of the next link at "+".
    struct chain {
        std::string first, link, last;
    };
    // Each chain makes the checker descend by another route: called sections, sections named by
    // options, rules of a text, rules of a boolean, and a condition nested in operators and
    // functions.
    const chain chains[] = {
        {"do s0", "section s# do s+", "section s# exit"},
        {"do s0", "section s# do_section_of c#\nparameter c# type category options s+.",
         "section s# exit"},
        {"advice p0", "parameter p# type text rules p+.", "parameter p# type text"},
        {"advice p0", "parameter p# type boolean options . rules p+.", "parameter p# type boolean"},
        {"advice p0", "parameter p# type number rules 1 if not (abs(---p+) * 2 * 3 * 4 * 5 > 0).",
         "parameter p# type number"},
    };
    const auto numbered = [](std::string_view link, int number) {
        std::string text = "\n";
        // For the number 4 the link "section s# do s+" becomes "section s4 do s5".
        for (const char c : link)
            text += c == '#' || c == '+' ? std::to_string(number + (c == '+')) : std::string(1, c);
        return text;
    };
    for (const chain& each : chains) {
        const auto check_chain = [&](int length) {
            std::string text = "section start " + each.first;
            // Links 0 to length - 1 each lead to the next, and the last piece gets the number
            // length, so the chain ends in something defined.
            for (int i = 0; i < length; ++i)
                text += numbered(each.link, i);
            return check(text + numbered(each.last, length));
        };
        SCOPED_TRACE(each.link);
        EXPECT_EQ(check_chain(1000), check_result(check_passed{"No errors found"}));
        // With the start section on top, a chain of this length is one that the checker must give
        // up, by a message and not by running out of stack.
        expect_abandoned(check_chain(max_check_depth),
                         "ZOLT:  impossible (lack of heap or interrupted)");
    }
}

TEST_F(checker_test, checks_the_deepest_expression) {
    // One operand stands before the first operator, so a limit of 10 would call for nine operators
    // to reach it exactly.
    const int operators = max_expr_depth - 1;
    EXPECT_EQ(report_of("section start if true" + test::repeated(" = true", operators) + " exit"),
              "No errors found");
}

} // namespace
} // namespace zolt
