// Holds the program's own help to what the program does.

#include "checker/checker.h"
#include "platform/rt/file.h"
#include "platform/wl/help_file.h"
#include "support/kb_text.h"
#include "support/scratch_directory.h"
#include "support/transcript.h"

#include <gmock/gmock.h>

#include <regex>

namespace zolt {
namespace {

/// Each match of the pattern, as the whole and its groups.
std::vector<std::vector<std::string>> matches(const std::string& text, const char* pattern) {
    const std::regex wanted(pattern);
    std::vector<std::vector<std::string>> found;
    // The groups are copied into strings, because the matches point into text, which callers may
    // pass as a temporary that is gone before they loop over the result.
    for (std::sregex_iterator match(text.begin(), text.end(), wanted), end; match != end; ++match)
        found.emplace_back(match->begin(), match->end());
    // A pattern that has stopped matching fails here; otherwise the loops over its matches would
    // pass without checking anything.
    EXPECT_FALSE(found.empty()) << "nothing matches " << pattern;
    return found;
}

std::string whole_help() {
    return rt_read_text(test::source_path("resources/help/zolt16.md"));
}

// Joins the bodies of the blocks that open with the zolt fence into one text, so that later
// examples of a topic can refer to objects of earlier ones.
std::string examples_of(std::string_view topic) {
    constexpr std::string_view opening = "```zolt\n";
    std::string examples;
    for (std::size_t at = 0; (at = topic.find(opening, at)) != std::string_view::npos;) {
        at += opening.size();
        // If the closing fence is missing, the count becomes huge and substr takes the rest of the
        // topic.
        examples += topic.substr(at, topic.find("```", at) - at);
    }
    return examples;
}

// Lets the engine do the comparison: "2 + 3" and "5" give the section "if (2 + 3) = 5 advice
// 'so'", and the advice appears only if the two are equal. The parentheses keep an operator such
// as "or" from taking the comparison as its operand.
void expect_value(const std::string& expression, const std::string& value) {
    test::transcript session(rt_format("section start if (%) = % advice 'so'", expression, value));
    EXPECT_EQ(session.play("> begin"), "> begin\nadvice: so\n") << expression << " = " << value;
}

TEST(help_text, every_link_leads_to_a_topic_and_the_contents_to_all) {
    const wl_help_file help = wl_help_file::of_program();
    // Drops lines indented by two blanks or more, and the rest of a line from a backtick that is
    // followed by a square bracket. Links in such places are samples and need not lead anywhere.
    const std::string prose = std::regex_replace(whole_help(), std::regex(R"(\n  .*|`\[.*)"),
                                                 ""); // not the sample of a help file
    for (const auto& link : matches(prose, R"(\]\(([^)]*)\))"))
        EXPECT_TRUE(help.linked_topic(link[1])) << link[1];
    for (const auto& [number, text] : help.topics()) {
        // Topic 0 is the contents page itself. For another topic, say 7, it must contain the link
        // target "(#7)".
        if (number != 0) {
            EXPECT_THAT(help.topics().at(0), testing::HasSubstr(rt_format("(#%)", number)));
        }
    }
}

TEST(help_text, the_examples_of_a_topic_parse_and_with_a_start_section_pass_the_check) {
    const wl_help_file help = wl_help_file::of_program();
    int checked = 0;
    for (const auto& [number, text] : help.topics()) {
        SCOPED_TRACE(number);
        // A store for each topic keeps the examples of one topic from clashing with, or leaning
        // on, those of another.
        test::test_store store;
        EXPECT_NO_THROW(test::define_all(store, examples_of(text)));
        // Without a start section the examples need only parse.
        if (!store.kb.sections.find(start_section))
            continue;
        const check_result result = check_kb(store.store());
        const auto* passed = std::get_if<check_passed>(&result);
        EXPECT_EQ(passed ? passed->report : "failed", "No errors found");
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(help_text, expressions_give_what_it_says) {
    // Finds sentences of the form `2 + 3` gives `5`. The \s on both sides of the word also accepts
    // a line break there.
    for (const auto& claim : matches(whole_help(), R"(`([^`\n]+)`\sgives\s`([^`\n]+)`)"))
        expect_value(claim[1], claim[2]);
    // The columns of the truth table are a, b, a and b, a or b, not a. The row "true | false |
    // false | true | false" thus checks that "true and false" is false, "true or false" is true
    // and "not true" is false.
    for (const auto& row : matches(
             whole_help(), R"(\n\| (true|false|unknown) \| (\w+) \| (\w+) \| (\w+) \| (\w+))")) {
        expect_value(row[1] + " and " + row[2], row[3]);
        expect_value(row[1] + " or " + row[2], row[4]);
        expect_value("not " + row[1], row[5]);
    }
}

TEST(help_text, every_built_in_keyword_and_menu_command_is_there) {
    const std::string help = whole_help();
    // Takes the first group of each match in a source file as a name, puts it into as_written and
    // looks for the result in the help.
    const auto expect_each = [&](const char* file, const char* pattern, const char* as_written) {
        for (auto& name : matches(rt_read_text(test::source_path(file)), pattern)) {
            // In the XML of a menu file the mark of an access key is written &amp;, so "&amp;Open"
            // becomes "Open", as the help would spell it.
            const std::string plain = std::regex_replace(name[1], std::regex("&amp;"), "");
            EXPECT_NE(help.find(rt_format(as_written, plain)), std::string::npos) << plain;
        }
    };
    // For functions the backtick and the opening parenthesis must be there too, so a name that
    // merely occurs in a sentence does not count. Keywords and menu texts are accepted anywhere.
    expect_each("src/language/builtins.cpp", R"re(\{id::\w+, "(\w+)")re", "`%(");
    expect_each("resources/default_config.edi", R"re(function_name\("\w+","(\w+)")re", "`%(");
    expect_each("resources/default_config.edi", R"re(tok_keyw_str\(\w+,"(\w+)")re", "%");
    expect_each("resources/task_window.ui", R"re(name="text">\s*<string>([^<]+)<)re", "%");
}

} // namespace
} // namespace zolt
