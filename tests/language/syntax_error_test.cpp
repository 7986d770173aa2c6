/*
 * Feeds malformed texts to parse_object and checks that it answers with a parse_error of the right
 * message and position. The tests are tables of cases: expect_errors joins a common head to the
 * text of a case, takes the expected position from the mark, removes the mark and parses the rest.
 * The cases go from errors in single tokens through expressions, conditions and sections to the
 * fields, options and rules of parameters. The last test instead takes message texts away and
 * looks at what is then reported.
 */
#include "language/parser.h"
#include "support/test_store.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

struct syntax_error_test : testing::Test, test::test_store {
    /// A "^" in the text marks the position of the error.
    struct error_case {
        // A view is enough here, since the cases are string literals and outlive the call. The
        // message owns its characters because expected() returns a temporary.
        std::string_view text;
        std::string message;
    };

    // Messages built here end in a line break. Those without one, such as "Boolean expression
    // expected", are spelled out in the cases, so the two forms must not be mixed up.
    static std::string expected(std::string_view what) { return rt_format("% expected\n", what); }

    /// Without a mark the error is at position 0.
    void expect_errors(object_kind kind, std::string_view head,
                       std::initializer_list<error_case> cases) {
        // The cases of a call share one knowledge base, so an object left behind by one case would
        // still be there in the next.
        for (const error_case& each : cases) {
            // The head is part of what is parsed, so positions count from its start. It must not
            // contain a "^" itself, because the first one found is taken for the mark.
            std::string text = rt_format("%%", head, each.text);
            SCOPED_TRACE(text);
            const std::size_t mark = text.find('^');
            const auto position = mark == std::string::npos ? 0 : rt_length(text.substr(0, mark));
            // This has to follow the measuring of the position. It removes every "^", so a case
            // can't test how the parser treats that character.
            std::erase(text, '^');

            const auto result = parse_object(kb, config, kind, text);
            const auto* error = std::get_if<parse_error>(&result);
            // A failure here leaves just this helper: the remaining cases of the table are
            // skipped, and the calling test goes on with its next table. The pointer must not be
            // followed when it is null.
            ASSERT_TRUE(error);
            EXPECT_EQ(error->message, each.message);
            EXPECT_EQ(error->position, static_cast<src_pos>(position));
            // A text that fails must add nothing to the knowledge base, however far the parser
            // came before the error.
            EXPECT_FALSE(kb.kb_not_empty());
        }
    }
};

// clang-format off

TEST_F(syntax_error_test, in_a_token_comes_before_any_other) {
    expect_errors(object_kind::section, "no séction ", {
        {"^/* a /* b */ c", "Comment must not be nested"},
        {"^/* a /*/", "Comment must not be nested"},
        {"< ^/* open", "Comment must be terminated by */"},
        {"^/*/", "Comment must be terminated by */"},
        {"^'open\" #", "String must be terminated by '"},
        {"^\"open", "String must be terminated by \""},
        {"^# 'open", "Illegal character #"},
        {"a^€", "Illegal character €"},
        {"^\xff", "Illegal character \uFFFD"},
        {"^0x8000", "Illegal character 0"},
        {"^1e999", "Syntax error"},
    });
}

TEST_F(syntax_error_test, in_an_expression) {
    expect_errors(object_kind::section, "section s assign x := ", {
        {"a = ^)", expected("Action/Expression")},
        {"a and^", expected("Action/Expression")},
        {"^chain", expected("Action/Expression")},
        {"a + ^)", expected("Beginning of expression")},
        {"a * ^picture p", expected("Beginning of expression")},
        {"not ^)", expected("Argument to NOT")},
        {"picture ^.", expected("Argument to PICTURE")},
        {"- ^exit", expected("Argument to MINUS")},
        {"(a^ /* */", expected(")")},
        {"g(1 ^2)", expected("Comma")},
        {"^Min(1, 2)", "Can't find the function name: Min"},
        {"f(^g(1))", "Can't find the function name: g"},
        {"max(^1,,2)", expected("Action")},
        {".", "Syntax error"},
        {"(a and advice 'x')", "Syntax error"},
    });
}

TEST_F(syntax_error_test, in_a_condition) {
    // This message has no line break at its end, unlike the results of expected().
    const std::string not_boolean = "Boolean expression expected";
    // Where the error lies depends on when the type is noticed. A whole condition that is not
    // boolean is reported at the token after it, as at exit in "a + 1 exit". Inside and, or and
    // not the position is that of an operand: 5 in "5 and 6", b in "a or b * c", but 7 and not the
    // minus in "not -7". The last case has a valid condition and fails because an if may not
    // directly follow as the action.
    expect_errors(object_kind::section, "section s if ", {
        {"^picture p exit", expected("Beginning of boolean expression")},
        {"a + 1 ^exit", not_boolean},
        {"'a' ^exit", not_boolean},
        {"^5 and 6 exit", not_boolean},
        {"a or ^b * c exit", not_boolean},
        {"a and (b or not -^7) exit", not_boolean},
        {"x or picture p = q ^exit", not_boolean},
        {"x and (^y or picture p) exit", not_boolean},
        {"x or a * b > 1 ^if b exit", expected("Action (not if)")},
    });
}

TEST_F(syntax_error_test, in_a_section) {
    // The head is empty here, so that the keyword and the name of the section can be wrong
    // themselves.
    expect_errors(object_kind::section, "", {
        {"^ /* nothing */", expected("Keyword: section")},
        {" ^parameter p", expected("Keyword: section")},
        {"section ^'s'", expected("Section name without quotes")},
    });
    // After "(exit" a comma or the bracket may follow, but after "(exit," a missing or broken
    // action is reported as a missing bracket. So the error in "(exit, assign a := ,)" lies at
    // assign, the start of the action, and not at the missing expression. A colon needs a title
    // and then an action, and ":=" is checked in two halves, each with its own message.
    expect_errors(object_kind::section, "section s ", {
        {": 'title'^ ", expected("Action")},
        {"'a' ^'b' exit", expected("Action")},
        {":^: exit", expected("Action")},
        {"exit^, exit", expected("Action")},
        {"(^)", expected("Action")},
        {"(^if a exit)", expected("Action")},
        {"(exit^. exit)", expected("Action")},
        {"(exit ^exit)", expected("Comma or )")},
        {"(exit^", expected("Comma or )")},
        {"(exit,^", expected(")")},
        {"(exit, ^assign a := ,)", expected(")")},
        {"do ^'x'", expected("Section name without quotes")},
        {"do_section_of ^5", expected("Category parameter name")},
        {"chain ^file", expected("File name")},
        {"assign ^text", expected("Parameter name without quotes")},
        {"assign a ^= 1", expected("Colon")},
        {"assign a : ^1", expected("Equal sign")},
        {"call ^'x'", expected("Procedure name")},
        {"call pause ^exit", expected("(")},
        {"call nothing(1 ^2)", expected("Comma")},
        {"call ^Display('x')", "Can't find the procedure name: Display"},
        {"advice ^5", expected("Text expression")},
        {"advice 'a' picture^", expected("Argument to PICTURE")},
    });
}

TEST_F(syntax_error_test, in_a_parameter) {
    // The words between the name and the type are tried in order: one label may follow the name,
    // and whatever else comes before type is reported as the missing keyword.
    expect_errors(object_kind::parameter, "", {
        {"^", expected("Keyword: parameter")},
        {"parameter ^type type number", expected("Parameter name without quotes")},
        {"parameter p ^descriptor 'x' type number", expected("Keyword: type")},
        {"parameter p 'a' ^'b' type number", expected("Keyword: type")},
    });
    // The type decides which fields may follow: a category must begin with its options, a number
    // has none, and a boolean takes them before its rules but not after. The bounds of a range
    // stand side by side without a comma, each with an optional minus, after which a number must
    // come. Once the picture field is read nothing more is accepted, and that message is spelled
    // out because it has no line break.
    expect_errors(object_kind::parameter, "parameter p type ", {
        {"^integer", expected("Type name(boolean,category,number,text)")},
        {"boolean ^parameter", expected("Parameter field")},
        {"text explanation 'x is ' x ^+ 1", expected("Parameter field")},
        {"text explanation ^.", expected("Parameter field")},
        {"category ^rules a.", expected("Keyword: options")},
        {"number ^options a.", expected("Question/Picture field")},
        {"number range 1 2 ^rules 5.", expected("Question/Picture field")},
        {"boolean rules a. ^options true.", expected("Question/Picture field")},
        {"number range 1^, 10", expected("Number")},
        {"number range - ^x 5", expected("Number")},
        {"text question ^picture 'p'", expected("Text expression")},
        {"text question 'q' ^explanation 'e'", expected("Picture field")},
        {"text picture 'p' ^5", "End of parameter definition expected"},
        {"text picture picture 'p'", "Syntax error"},
    });
}

TEST_F(syntax_error_test, in_options_and_rules) {
    // Lists end with a period, and the message names what could have stood at that place. An
    // option must fit its type, so true is no option of a category and yes none of a boolean. A
    // rule that breaks off is often reported at its start: "a if ." fails at a, not at the missing
    // condition. A condition that is complete but not boolean is reported behind it, as in a
    // section.
    expect_errors(object_kind::parameter, "parameter p type ", {
        {"category options ^true.", expected("Option name or period")},
        {"category options a ^- 5.", expected("Option name or period")},
        {"category options a^", expected("Option name or period")},
        {"boolean options ^yes.", expected("Boolean value or period")},
        {"boolean rules 5^.", "Boolean expression expected"},
        {"number rules 1 if 2^.", "Boolean expression expected"},
        {"boolean rules a ^b.", expected("Comma or period")},
        {"boolean rules ^a if .", expected("Period")},
        {"number rules 1,^, 2.", expected("Period")},
        {"number rules 1, ^question 'q'", expected("Action/Expression")},
        {"category options a. rules ^'a'.", expected("Period")},
        {"text rules 'a',^, 'b'.", expected("Text expression")},
        {"text rules ^.. if a.", expected("Period")},
    });
}

// clang-format on

TEST_F(syntax_error_test, missing_texts_are_noticed_in_the_order_of_the_message) {
    // Both texts are needed for the message of the error below.
    drop_texts({"pars_s", "pars_illexpect"});

    // The text is wrong on purpose: an error must arise for its message to be put together.
    const auto result = parse_object(kb, config, object_kind::section, "no section");
    // This must hold before std::get, which throws for any other alternative.
    ASSERT_TRUE(std::holds_alternative<parse_error>(result));
    EXPECT_EQ(std::get<parse_error>(result).message, "");
    // Each missing text gives a box of its own, in the order in which the message uses them, and
    // the message itself stays empty.
    EXPECT_THAT(take_boxes(), testing::ElementsAre("ZOLT: Missing symbol in pars_s:",
                                                   "ZOLT: Missing symbol in pars_illexpect:"));
}

} // namespace
} // namespace zolt
