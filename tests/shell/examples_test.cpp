/*
 * Holds the example knowledge bases and the one in README.md to what the checker, the consultation
 * engine and the program's windows make of them. A text base (.kbt) is read into a fresh store,
 * written out as facts and compared with the .kb file beside it. Scripted transcripts then consult
 * from the .kb files and compare the whole dialogue. The last test runs the program on a copy of
 * the bicycle example and answers by clicking on its drawings.
 */
#include "checker/checker.h"
#include "files/facts_format.h"
#include "files/kb_files.h"
#include "files/text_format.h"
#include "picctl/picture_control.h"
#include "platform/rt/encoding.h"
#include "platform/rt/file.h"
#include "shell/consultation_test.h"
#include "support/transcript.h"

#include <filesystem>

namespace zolt::test {
namespace {

using testing::HasSubstr;

/// A transcript of a facts file, and of those that it chains to.
struct example : transcript {
    // The running consultation is cleared before the store gets the facts of the next file.
    // curfname is set before the read, so it names the new file even when the read fails.
    bool load_chained_kb(const std::string& path) override {
        engine.clear_consultation();
        kb.curfname = path;
        return read_kb_facts_file(store(), path);
    }
};

TEST(examples, each_text_base_passes_the_check_and_has_its_facts_file_beside_it) {
    int found = 0;
    // The path is taken by value because replace_extension below changes it in place.
    for (std::filesystem::path file :
         std::filesystem::recursive_directory_iterator(source_path("examples"))) {
        if (file.extension() != ".kbt")
            continue;
        SCOPED_TRACE(file);
        ++found;
        test_store store;
        ASSERT_TRUE(read_text_kb_file(store.store(), file, [](const faulty_block& block) {
            ADD_FAILURE() << block.error.message << block.text;
        }));
        std::string facts;
        write_kb_facts(store.kb, [&](std::string_view piece) { facts += piece; });
        // By the time the message is built, file already ends in .kb, so it names the facts file
        // to save, while the trace above still names the .kbt file. Comparing inside EXPECT_TRUE
        // keeps both whole texts out of the failure output.
        EXPECT_TRUE(rt_decode_text(facts) == rt_read_text(file.replace_extension(".kb")))
            << "Open the text base, read it to memory, and save it as " << file;

        const check_result result = check_kb(store.store());
        // get_if gives null when the check ended in another alternative; the word "failed" then
        // stands in for the report.
        const auto* passed = std::get_if<check_passed>(&result);
        EXPECT_EQ(passed ? passed->report : "failed", "No errors found");
    }
    // Without this the test would pass if the directory held no text base.
    EXPECT_GT(found, 0);
}

TEST(examples, consultations_go_as_their_transcripts_say) {
    for (const char* name : {"houseplant", "hike", "bicycle"}) {
        example session;
        ASSERT_TRUE(session.load_chained_kb(source_path(rt_format("examples/%/%.kb", name, name))));
        EXPECT_TRANSCRIPT(
            session, rt_read_text(source_path(rt_format("tests/shell/transcripts/%.txt", name))));
    }
}

TEST(examples, the_knowledge_base_of_the_readme_passes_the_check_and_consults_as_it_says) {
    const std::string readme = rt_read_text(source_path("README.md"));
    const std::size_t heading = readme.find("## A knowledge base");
    ASSERT_NE(heading, std::string::npos);
    // The 4 skips the three backticks and the newline of the opening fence, so the text base
    // starts on the next line and ends just before the closing fence.
    const std::size_t start = readme.find("```\n", heading) + 4;
    const std::string text_base = readme.substr(start, readme.find("```", start) - start);

    transcript session;
    const auto fault = read_text_kb(session.kb, session.config, text_base);
    ASSERT_FALSE(fault) << fault->error.message;
    const check_result result = check_kb(session.store());
    const auto* passed = std::get_if<check_passed>(&result);
    EXPECT_EQ(passed ? passed->report : "failed", "No errors found");
    // The second begin asks the question anew, so the answer 4 must not linger when 21 is given.
    EXPECT_TRANSCRIPT(session, R"(
        > begin
        question: How many degrees Celsius is it outside?
        > answer 4
        advice: It is only 4 degrees. Wear a coat.
        > begin
        question: How many degrees Celsius is it outside?
        > answer 21
        advice: Go as you are.
    )");
}

struct bicycle_example : consultation_test {
    /// Clicks at a point of the drawing, and gives the option that is then selected.
    std::string point_at(pnt drawn) {
        constexpr wl_size drawing{640, 480};
        constexpr wl_id picture = picture_control::ctl_picture;
        const wl_size shown = fit_in_frame(wl_visible_size(user.control(picture)), drawing);
        // Multiplying comes before dividing, since 320 / 640 alone would be 0 in integers. If the
        // 640 by 480 drawing is shown at 320 by 240, the point {410, 86} becomes {205, 43}.
        const pnt point{drawn.x * shown.width / drawing.width,
                        drawn.y * shown.height / drawing.height};
        // A drag that ends where it starts serves as a click.
        user.drag(picture, point, point);
        return user.selected_item();
    }
};

TEST_F(bicycle_example, is_answered_by_pointing_and_leaves_its_files_as_they_were) {
    // Without the recursive option, copy takes the files directly in the directory and leaves out
    // those in subdirectories.
    std::filesystem::copy(source_path("examples/bicycle"), "copy");
    const std::vector<std::string> files = dir.entries("copy");
    const std::string database = dir.read("copy/pictures.dba");
    start("copy/bicycle.kb");
    EXPECT_THAT(user.ok(), HasSubstr("The bicycle doctor"));

    begin();
    EXPECT_EQ(point_at({410, 86}), "Steering");
    EXPECT_EQ(point_at({62, 290}), "Tyres");
    EXPECT_EQ(point_at({455, 272}), "Brakes");
    EXPECT_EQ(point_at({160, 290}), "Chain and gears");
    EXPECT_EQ(point_at({578, 290}), "Tyres");
    // Clicks just move the selection, so the answer given here is that of the last one, "Tyres".
    user.press("OK");
    user.press("OK");
    EXPECT_EQ(point_at({480, 360}), "A tear at the valve");
    EXPECT_EQ(point_at({160, 360}), "One hole, on the side of the rim");
    EXPECT_EQ(point_at({160, 120}), "One hole, on the side of the road");
    EXPECT_EQ(point_at({480, 120}), "Two slits side by side");
    user.press("OK");
    EXPECT_THAT(user.ok(), HasSubstr("pinched against the rim"));
    user.press("Yes");
    user.press("OK");

    EXPECT_EQ(point_at({230, 110}), "Saddle");
    user.press("OK");
    user.type("80");
    user.press("OK");
    constexpr wl_id advice_area{182};
    // Two pixels of one row are compared with each other, so the test depends on no particular
    // colour; an area filled evenly would fail.
    EXPECT_NE(user.color_at(advice_area, {20, 150}), user.color_at(advice_area, {1, 150}));
    user.press("Stop");

    // The program ends before the comparison, so that anything it writes on closing would be
    // noticed too.
    stop();
    EXPECT_EQ(dir.entries("copy"), files);
    EXPECT_TRUE(dir.read("copy/pictures.dba") == database);
}

} // namespace
} // namespace zolt::test
