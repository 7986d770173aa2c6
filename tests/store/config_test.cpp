/*
 * Checks the definition file, the texts and token names read from it, and the boxes, retries and
 * text buffer that report to the user. The fixture joins a test store with a scratch directory, so
 * load() finds or creates daruzar.edi there and fills the config that the tests query. Messages
 * gather in boxes, and take_boxes also empties it, so that later checks see only newer messages.
 */
#include "store/definition_file.h"
#include "store/text_buffer.h"
#include "support/full_disk.h"
#include "support/scratch_directory.h"
#include "support/test_store.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct config_test : testing::Test, test::test_store {
    test::scratch_directory dir;

    std::string load() { return load_definition_file(config, report, "daruzar.edi"); }

    static constexpr std::string_view defaults_loaded =
        "Error in definition file daruzar.edi or file doesn't exist\nDefaults loaded\n";
};

TEST_F(config_test, the_first_start_writes_the_definition_file_and_the_second_only_reads_it) {
    EXPECT_EQ(load(), defaults_loaded);
    const std::string written = dir.read("daruzar.edi");
    EXPECT_EQ(std::ranges::count(written, '\n'), 366);
    EXPECT_TRUE(written.starts_with("function_name(\"min\",\"cf_and\")\r\n"));

    const std::string changed = "txt1(\"init_stat\",\"Klar\")\nwinmnu([popup(\"A\"),seperator])\n";
    // The new rows go before the full default table, which has an init_stat row of its own, so
    // "Klar" below also shows that the first row of a key wins.
    dir.write("daruzar.edi", changed + written);
    dir.write("daruzar.bak", "the backup of a knowledge base");
    // Read-only, so that under an ordinary user a second start that tried to write the file would
    // fail instead of passing unseen.
    std::filesystem::permissions("daruzar.edi", std::filesystem::perms::owner_read);
    EXPECT_EQ(load(), "\n");
    EXPECT_EQ(config.msg_text("init_stat"), "Klar");
    EXPECT_EQ(dir.read("daruzar.edi"), changed + written);
    EXPECT_THAT(dir.entries(), ElementsAre("daruzar.bak", "daruzar.edi"));
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(config_test, a_damaged_definition_file_is_reported_and_left_alone) {
    const std::string damaged = "txt1(\"init_stat\",\"Klar\")\r\ntxt1(\"init_stat\"";
    dir.write("daruzar.edi", damaged);
    EXPECT_EQ(load(), defaults_loaded);
    // The text has 42 characters, 24 for the first fact, 2 for the line end and 16 for the broken
    // one, so position 43, counted from 1, is just past its end.
    EXPECT_THAT(boxes, ElementsAre("ZOLT: Errorcode:1409,In file:daruzar.edi, Pos:43 "
                                   "Msg:A comma or a closing parenthesis was expected."));
    // The first fact is complete and says "Klar", yet "Ready" is in force: one fault discards the
    // whole file.
    EXPECT_EQ(config.msg_text("init_stat"), "Ready");
    EXPECT_EQ(dir.read("daruzar.edi"), damaged);
}

TEST_F(config_test, a_definition_file_without_a_fact_is_taken_for_a_missing_one) {
    for (const std::string_view blank : {"", "\r\n  \r\n\t\r\n"}) {
        dir.write("daruzar.edi", blank);
        EXPECT_EQ(load(), defaults_loaded);
        EXPECT_EQ(config.msg_text("init_stat"), "Ready");
        EXPECT_EQ(std::ranges::count(dir.read("daruzar.edi"), '\n'), 366);
        EXPECT_THAT(boxes, IsEmpty());
    }

    // A note after a fact is the user's own, and is read past.
    dir.write("daruzar.edi", "txt1(\"init_stat\",\"Klar\")\t% mine\r\n");
    EXPECT_EQ(load(), "\n");
    EXPECT_EQ(config.msg_text("init_stat"), "Klar");
}

TEST_F(config_test, a_definition_file_that_cannot_be_written_is_reported) {
    // The 366 lines cannot fit in 100 bytes, so writing breaks off midway. No partial file may
    // stay behind, and the defaults still count as loaded.
    const test::full_disk disk(100);
    EXPECT_EQ(load(), defaults_loaded);
    EXPECT_THAT(boxes, ElementsAre("Error: Can't create definition file daruzar.edi"));
    EXPECT_THAT(dir.entries(), IsEmpty());
}

TEST_F(config_test, a_missing_key_gives_a_notice_and_an_empty_text) {
    config.load(R"(txt1("main_symbmiss","Missing symbol in %:")
txt1("error","Problem"))");
    report.error_box_key("p_exist");
    EXPECT_THAT(take_boxes(), ElementsAre(": Missing symbol in p_exist:", "Problem: "));

    config.load("");
    EXPECT_EQ(config.msg_text("p_exist"), "");
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(config_test, tokens_are_named_by_their_first_row) {
    EXPECT_EQ(config.token_text(token::quit), "quit");
    // andsign and plus share the spelling "+", so the way back from the text gives plus, whichever
    // token it was written for.
    EXPECT_EQ(config.token_text(token::andsign), "+");
    EXPECT_EQ(config.token_text(id_token{""}), "identifier ");
    EXPECT_EQ(config.token_text(id_token{"x"}), " token ");
    EXPECT_EQ(config.token_of_text("+"), token_term(token::plus));
    EXPECT_EQ(config.token_of_text("stop"), token_term(token::quit));
    EXPECT_EQ(config.token_of_text("Stop"), std::nullopt);
}

TEST_F(config_test, only_the_retry_codes_are_tried_again_and_at_most_three_times) {
    // The count is used up across the tries: with 2 the third try succeeds after two boxes, with 3
    // all the tries fail.
    const auto failing = [&](int failures, rt_code code) {
        return report.file_error_retry("a.kb", [&] {
            if (failures-- > 0)
                throw rt_error(code);
        });
    };
    EXPECT_TRUE(failing(2, rt_code::file_busy));
    EXPECT_THAT(take_boxes(), SizeIs(2));
    EXPECT_FALSE(failing(3, rt_code::access_denied));
    EXPECT_THAT(take_boxes(), SizeIs(3));

    report.set_error_filename(dir.write("zolt.err", R"(error_text(7003,"No way","Look again"))"));
    // A second try would succeed here, but this code is not retried, so one box and false come at
    // once.
    EXPECT_FALSE(failing(1, rt_code::path_not_found));
    EXPECT_THAT(take_boxes(), ElementsAre("ZOLT: a.kb\nNo way\nLook again"));
}

TEST_F(config_test, a_load_that_succeeds_on_retry_counts_as_loaded) {
    int tries = 0;
    EXPECT_TRUE(report.load_facts_file(dir.write("a.log", ""), [&](std::string_view) {
        if (++tries == 1)
            throw rt_error(rt_code::file_busy);
    }));
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(config_test, the_text_buffer_refuses_one_character_too_many) {
    text_buffer buffer(report);
    const std::string nearly_full(text_buffer::limit - 1, 'a');
    buffer.text_buf_add(nearly_full);
    // This character takes two bytes in UTF-8, so the text has limit characters but limit + 1
    // bytes and is still accepted: the limit counts characters.
    buffer.text_buf_add("å");
    EXPECT_EQ(buffer.text_buf_take(), nearly_full + "å");

    buffer.text_buf_add(nearly_full);
    buffer.text_buf_add("ab");
    EXPECT_EQ(buffer.text_buf_take(), std::nullopt);
    EXPECT_THAT(boxes, ElementsAre("ZOLT: The text is too big to be shown"));
    EXPECT_EQ(buffer.text_buf_take(), "");
}

} // namespace
} // namespace zolt
