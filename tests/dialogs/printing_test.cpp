/*
 * Prints texts to PDF files as a user would and checks the text of each page: where pages begin,
 * how overlong lines are broken, and that jobs given up leave no file. The fixture's `print` gives
 * every call the next number, so the names in the scratch directory show which calls wrote a file.
 */
#include "dialogs/printing.h"

#include "dialogs/workspace_test.h"
#include "platform/wl/printing.h"

#include <thread>

namespace zolt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct printing : workspace_test {
    int jobs = 0;

    std::vector<std::string> print(const std::string& text) {
        return user.print_to_pdf(dir.path(rt_format("job%.pdf", ++jobs)),
                                 [&] { user.run([&] { print_text("Notes", text, 4); }); });
    }
};

std::string numbered_lines(long count) {
    std::string text;
    for (long number = 1; number <= count; ++number)
        text += rt_format("line_%;\n", number);
    return text;
}

TEST_F(printing, a_page_begins_only_when_there_is_a_line_for_it) {
    // Each line holds one semicolon, so this counts the lines that fit on page one. The text must
    // be longer than a page, or the count would fall short of a full one.
    const long page_lines = std::ranges::count(print(numbered_lines(100)).at(0), ';');
    EXPECT_GT(page_lines, 60);

    const std::string full_page = numbered_lines(page_lines);
    EXPECT_THAT(print(full_page), ElementsAre(HasSubstr("Page -1-")));
    const auto pages = print(full_page + "no line feed, größer");
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_THAT(pages[1], testing::MatchesRegex("Notes +Page -2-\n+no line feed, größer\n+"));

    EXPECT_THAT(print(""), IsEmpty());
    // The empty text used up number 4, yet there is no job4.pdf.
    EXPECT_THAT(dir.entries(), ElementsAre("job1.pdf", "job2.pdf", "job3.pdf"));
}

TEST_F(printing, nothing_of_a_long_line_is_lost) {
    std::string words = numbered_lines(40);
    // Tabs turn the 40 lines into a single one that is too long for the page.
    std::ranges::replace(words, '\n', '\t');
    const std::string page = print(words + "\n" + std::string(300, '#')).at(0);
    for (int number = 1; number <= 40; ++number)
        EXPECT_THAT(page, HasSubstr(rt_format("line_%;", number)));
    EXPECT_EQ(std::ranges::count(page, '#'), 300);

    // Ten-point letters of the fixed family are a twelfth of an inch wide. An A4 page is 8.27
    // inches wide, and the text keeps half an inch from either edge.
    std::size_t longest = 0;
    for (std::size_t start = page.find('#'); start != std::string::npos;
         start = page.find('#', start)) {
        // A run that ends the text gives npos, which `min` turns into the page's size.
        const std::size_t end = std::min(page.find_first_not_of('#', start), page.size());
        longest = std::max(longest, end - start);
        start = end;
    }
    // 8.27 - 1 = 7.27 inches, times 12 is 87.24, so 87 whole letters fit.
    EXPECT_LE(longest, 87U);
}

TEST_F(printing, printer_setup_and_a_declined_or_cancelled_job_leave_the_file_alone) {
    print("first");
    const std::string first = dir.read("job1.pdf");
    user.run([] { print_text("Notes", "second", 4); });
    user.press("Cancel");

    // This job ends only when `begin_page` refuses a page, so Cancel has to reach it while it
    // runs.
    user.run([] {
        wl_print("Endless", [](wl_print_job& job) {
            while (job.begin_page())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
    });
    user.press("Print");
    user.press("Yes");
    EXPECT_THAT(user.dialog(), HasSubstr("Endless"));
    user.press("Cancel");
    EXPECT_THAT(dir.entries(), ElementsAre("job1.pdf"));

    user.run(wl_print_dialog);
    EXPECT_THAT(user.dialog(), HasSubstr("Printer setup"));
    user.press("Cancel");
    EXPECT_EQ(dir.read("job1.pdf"), first);
}

} // namespace
} // namespace zolt::test
