/*
 * Parses parameters, sections and titles and compares the trees with their facts-file spelling,
 * which also shows the source offset of each leaf. parameter_of and statement_of define an object
 * in the fixture's kb and return the part of its fact that a case is about.
 * expect_saved_form_reads_back then sends what kb holds through the writer and reader of that
 * format. The remaining tests cover replacement, failed parses, renamed keywords and the limit on
 * depth.
 */
#include "language/parser.h"
#include "store/kb_terms.h"
#include "support/kb_text.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

using test::repeated;
using testing::ElementsAre;
using testing::SizeIs;

using parse_result = std::variant<kb_name, parse_error>;

struct parser_test : testing::Test, test::test_store {
    parse_result parse(std::string text) {
        // value() throws if the text does not start by declaring an object, so a title has to go
        // to parse_object directly.
        const object_kind kind = declared_kind(config, text).value();
        return parse_object(kb, config, kind, std::move(text));
    }

    /// A fact as a file holds it, which is the shortest way to spell a tree.
    static std::string term_of(const auto& fact) {
        std::string line;
        write_kb_term(line, fact);
        // The line end is cut off; for a line of nothing else, npos + 1 wraps to 0 and the result
        // is empty.
        return line.substr(0, line.find_last_not_of("\r\n") + 1);
    }

    /// The fields of a parameter from its name on.
    std::string parameter_of(const std::string& text) {
        // This is a copy, because the source is blanked below and the stored parameter must keep
        // its own.
        vars parameter = *kb.parameters.find(std::get<kb_name>(parse(text)));
        EXPECT_EQ(std::exchange(parameter.source, ""), text);
        const std::string term = term_of(parameter);
        // With an empty source the fact begins with vars("", which is 8 characters; the ninth one
        // dropped is the closing parenthesis.
        return term.substr(8, term.size() - 9);
    }

    /// The condition and the actions of the one statement after "section s ".
    std::string statement_of(const std::string& text) {
        test::define_all(*this, "section s " + text);
        EXPECT_THAT(kb.paragraphs_of("s"), SizeIs(1));
        const std::string term = term_of(kb.paragraphs_of("s").front());
        // The 16 characters skipped are paragraph("s",1, and the last one dropped is the closing
        // parenthesis. The count holds because the section has a one-letter name and a single
        // statement.
        return term.substr(16, term.size() - 17);
    }

    void expect_saved_form_reads_back() {
        const auto expect_read_back = []<class Fact>(const Fact& fact) {
            std::vector<kb_fact> read;
            // std::get throws if the line reads back as another kind of fact, and at(0) throws if
            // it gives none.
            read_kb_terms(term_of(fact), [&](kb_fact&& each) { read.push_back(std::move(each)); });
            EXPECT_TRUE(std::get<Fact>(read.at(0)) == fact);
        };
        std::ranges::for_each(kb.parameters, expect_read_back);
        std::ranges::for_each(kb.sections, expect_read_back);
        for (const section_body& body : kb.bodies)
            std::ranges::for_each(body.paragraphs, expect_read_back);
    }
};

// The grouping in brackets is the one expected without them: "a or [b and c]" passes if and binds
// tighter than or, and "[a - b] - c" if equal operators group to the left.
TEST_F(parser_test, operators_bind_by_precedence_and_to_the_left) {
    // The brackets become parentheses in one reading and blanks in the other.
    for (const std::string grouped :
         {"a or [b and c]", "[a and b] or c", "[a or b] or c", "[a and b] and c", "a and [b = c]",
          "[[a < b] <= c] <> d", "[a + b] > [c - d]", "[a - b] - c", "[a - b] + c", "[a / b] * c",
          "a + [b * c]", "[not a] = b", "[not a] and b", "[- a] * b", "a - [- [- b]]",
          "a = [picture p]", "[a or [b and [c >= [d + [e * f]]]]] or g",
          "[[[[a * b] + c] = d] and e] or f"}) {
        const auto reading = [&](char open, char close) {
            std::string text = grouped;
            // One character replaces one character, so the operands keep their offsets in both
            // readings. Deleting the brackets instead would shift them and make equal trees
            // compare as different.
            std::ranges::replace(text, '[', open);
            std::ranges::replace(text, ']', close);
            return statement_of("assign x := " + text);
        };
        EXPECT_EQ(reading(' ', ' '), reading('(', ')')) << grouped;
    }
}

TEST_F(parser_test, builds_every_form_of_expression) {
    // "section s assign x:=" has 20 characters, so an expression starts at 20: in (1+2.5)*-X the 1
    // is at 21, 2.5 at 23 and X at 29. 40000 does not fit a signed 16-bit integer and becomes a
    // c_float. The name >< gives ne, as <> does, and CF_And is stored as min.
    const std::pair<const char*, const char*> cases[] = {
        {"(1+2.5)*-X", R"(mult(plus(c_int(1,21),c_float(2.5,23)),monmin(c_var("X",29))))"},
        {"1-2/40000", "minus(c_int(1,20),div(c_int(2,22),c_float(40000,24)))"},
        {"not(true or false)", "not_(or_(c_bool(true,24),c_bool(false,32)))"},
        {"unknown and 'a'><1", R"(and_(c_bool(unknown,20),rel(c_str("a",32),ne,c_int(1,37))))"},
        {"picture 'p'", R"(c_pic(c_str("p",28)))"},
        {"sin()", R"(c_func("sin",20,[]))"},
        {"CF_And(1,-2)", R"(c_func("min",20,[c_int(1,27),monmin(c_int(2,30))]))"},
    };
    for (const auto& [text, tree] : cases) {
        // A statement without if gets the condition c_bool(true,0), and x stands at 17, after
        // "section s assign ".
        EXPECT_EQ(statement_of(rt_format("assign x:=%", text)),
                  rt_format(R"(c_bool(true,0),[assign("x",17,%)])", tree));
        expect_saved_form_reads_back();
    }
}

TEST_F(parser_test, builds_every_form_of_statement) {
    // stop, quit and their comma-separated group show that stop is stored as quit and that a
    // trailing comma is allowed. In advice, & becomes nl while .. leaves no trace; an advice left
    // empty by it is kept on its own but dropped from a group.
    const std::pair<const char*, const char*> cases[] = {
        {"do Other", R"(c_bool(true,0),[refer("Other",13)])"},
        {"if a do_section_of c", R"(c_var("a",13),[refer_par("c",29)])"},
        {"(stop, quit, exit, chain 'f',)", R"(c_bool(true,0),[quit,quit,exit,chain("f")])"},
        {"call sound(1)", R"(c_bool(true,0),[call("sound",15,[c_int(1,21)])])"},
        {"call clear_all()", R"(c_bool(true,0),[call("clear_all",15,[])])"},
        {"assign a : = 1", R"(c_bool(true,0),[assign("a",17,c_int(1,23))])"},
        {"advice 'a'..b&time() picture 'p'",
         R"(c_bool(true,0),[display([c_str("a",17),c_var("b",22),nl,c_func("time",24,[]),)"
         R"(c_pic(c_str("p",39))])])"},
        {"advice ..", "c_bool(true,0),[display([])]"},
        {"(advice .., exit)", "c_bool(true,0),[exit]"},
        // A group after a name is no list of arguments, whichever action comes first.
        {"if a (do b, exit)", R"(c_var("a",13),[refer("b",19),exit])"},
        {"if a (chain 'f')", R"(c_var("a",13),[chain("f")])"},
    };
    // Each round redefines section s, and its old statement goes with it, so the check for exactly
    // one statement in statement_of keeps holding.
    for (const auto& [text, term] : cases) {
        EXPECT_EQ(statement_of(text), term);
        expect_saved_form_reads_back();
    }
}

TEST_F(parser_test, builds_every_form_of_parameter) {
    // A picture text is worked out during parsing: size has a value and contributes 3, while other
    // has none and appears as ..other.. in the result.
    kb.values.add_back({"size", std::int16_t{3}, source::question{}});
    // The prompt is trimmed, so ' It ' gives "It". An option without a text of its own takes its
    // name, as in option("false","false"). A range keeps the order in which it was written, and
    // lists may end in a comma before the full stop.
    const std::pair<const char*, const char*> cases[] = {
        {"P : type boolean", R"("P","",[],[],fact,fact([]),"")"},
        {"p ' It ' type text explanation 'e' picture 'x' question 'q'& picture ' a' 'b '",
         R"("p","It",[c_str("e",41),c_pic(c_str("x",53))],[c_str("q",66),nl],phrase,phrase([]),"ab")"},
        {"p type text picture size other", R"("p","",[],[],phrase,phrase([]),"3 ..other..")"},
        {"p type boolean rules a, b if c,.",
         R"("p","",[],[],fact,fact([boolexp(c_var("a",31)),if_(c_var("b",34),c_var("c",39))]),"")"},
        {"p type boolean options TRUE - 'Yes' false. rules a.",
         R"("p","",[],[],fact,fact([boolmenu([option("true","Yes"),option("false","false")]),)"
         R"(boolfacts([boolexp(c_var("a",59))])]),"")"},
        {"p type number rules 1 if a, 'x'. range -5 -2.5",
         R"("p","",[],[],number,number(range(int(-5),float(-2.5)),)"
         R"([if_(c_int(1,30),c_var("a",35)),exp(c_str("x",38))]),"")"},
        {"p type number rules . range 10 1",
         R"("p","",[],[],number,number(range(int(10),int(1)),[]),"")"},
        {"p type text rules 'a' if b, c, .",
         R"("p","",[],[],phrase,phrase([if_([c_str("a",28)],c_var("b",35)),str([c_var("c",38)])]),"")"},
        {"p type category options a - 'A', b c, . rules a if x, z.",
         R"("p","",[],[],category,category([option("a","A"),option("b","b"),option("c","c")],)"
         R"([if_("a",c_var("x",61)),opt("z")]),"")"},
        {"p type category options .", R"("p","",[],[],category,category([],[]),"")"},
    };
    for (const auto& [text, term] : cases) {
        EXPECT_EQ(parameter_of(rt_format("parameter %", text)), term);
        expect_saved_form_reads_back();
    }
}

TEST_F(parser_test, a_section_replaces_the_one_of_its_name_with_all_its_statements) {
    EXPECT_EQ(parse("section start exit exit exit"), parse_result("start"));
    EXPECT_EQ(parse("section other exit"), parse_result("other"));
    // Set to ok by hand, so that the notok at the end can only come from the parse that follows.
    kb.checkstatus = check_status::ok;

    EXPECT_EQ(parse("SECTION Start:\r\n'Title' (exit, exit) if a stop"), parse_result("Start"));
    // The new spelling replaces the old one but keeps its place before other.
    EXPECT_THAT(kb.sections.names(), ElementsAre("Start", "other"));
    EXPECT_EQ(kb.sections.find("start")->source, "SECTION Start:\n'Title' (exit, exit) if a stop");
    // Offsets count in the source after \r\n has become \n: "SECTION Start:" has 14 characters and
    // the newline is one, so the title is at 15, not 16.
    EXPECT_THAT(kb.sections.find("start")->title, ElementsAre(expr{ex::c_str{"Title", 15}}));
    EXPECT_THAT(kb.sections.find("other")->title, ElementsAre(expr{ex::c_str{"", 0}}));
    // The group in parentheses is one statement and the if another, so two replace the earlier
    // three.
    ASSERT_THAT(kb.paragraphs_of("start"), SizeIs(2));
    EXPECT_EQ(kb.paragraphs_of("start").back().number, 2);
    EXPECT_EQ(kb.checkstatus, check_status::notok);
}

TEST_F(parser_test, a_failed_parse_and_a_title_leave_the_definitions_alone) {
    test::define_all(*this, "parameter p type text");
    kb.checkstatus = check_status::ok;

    EXPECT_TRUE(std::holds_alternative<parse_error>(parse("parameter p type number 5")));
    // A title is stored exactly as given, blanks and # included, and the name returned for it is
    // empty.
    EXPECT_EQ(parse_object(kb, config, object_kind::title, " it's # "), parse_result(""));
    EXPECT_EQ(kb.title, " it's # ");
    EXPECT_EQ(kb.checkstatus, check_status::ok);

    // Only the error that has no place of its own asks for a new check.
    EXPECT_EQ(parse("parameter p type number picture time()"),
              parse_result(parse_error{0, "Syntax error"}));
    EXPECT_EQ(kb.checkstatus, check_status::notok);
    // type text is stored as phrase, so the first definition is still in place after both failed
    // attempts.
    EXPECT_EQ(kb.parameters.find("p")->type, par_type::phrase);
}

TEST_F(parser_test, keywords_and_names_follow_the_definition_file) {
    // The new facts come before the defaults and add to them: Afsnit declares a section, yet
    // statement_of still writes section. Where a word is written out, the first fact wins, which
    // turns true into sand.
    test::prepend_config(*this, R"(tok_keyw_str(section,"afsnit")
tok_keyw_str(true,"sand")
tok_keyw_str(not_,"!")
function_name("cos","sin")
procedure_name("display","vis"))");
    EXPECT_EQ(parse("Afsnit a exit"), parse_result("a"));
    // The second name of a function_name or procedure_name fact is the one written in a text, the
    // first the one stored: SIN() becomes cos and Vis() becomes display.
    EXPECT_EQ(statement_of("if !SIN() call Vis()"),
              R"(not_(c_func("cos",14,[])),[call("display",25,[])])");
    EXPECT_THAT(parameter_of("parameter p type boolean options true."),
                testing::HasSubstr(R"(option("sand","sand"))"));
}

TEST_F(parser_test,
       what_is_deep_enough_to_parse_can_be_saved_and_what_is_deeper_is_a_syntax_error) {
    const std::pair<const char*, const char*> nestings[] = {
        {"(", ")"}, {"not ", ""}, {"abs(", ")"}, {"", " and a"}, {"a or (", ")"}, {"max(1,", ")"}};
    for (const auto& nesting : nestings) {
        const auto nested = [&](int times) {
            return parse("parameter p type boolean options . rules " +
                         repeated(nesting.first, times) + "a" + repeated(nesting.second, times) +
                         ".");
        };
        SCOPED_TRACE(nesting.first);
        // The a inside is a level too, so max_expr_depth - 1 wrappings reach the limit exactly,
        // and one more goes past it.
        EXPECT_EQ(nested(max_expr_depth - 1), parse_result("p"));
        expect_saved_form_reads_back();
        // The huge count shows that the limit stops the parser early, before nesting in the input
        // can exhaust the stack.
        for (const int times : {max_expr_depth, 100'000})
            EXPECT_EQ(std::get<parse_error>(nested(times)).message, "Syntax error");
    }

    // A sum has no nesting in its text, but its tree grows one level to the left with each "+ a",
    // so the parser has to count these levels as well.
    const auto sum = [&](int times) {
        return parse("parameter p type number rules a" + repeated(" + a", times) + ".");
    };
    EXPECT_EQ(sum(max_expr_depth - 1), parse_result("p"));
    expect_saved_form_reads_back();
    for (const int times : {max_expr_depth, 100'000})
        EXPECT_EQ(std::get<parse_error>(sum(times)).message, "Syntax error");
}

} // namespace
} // namespace zolt
