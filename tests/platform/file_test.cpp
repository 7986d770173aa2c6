/*
 * Checks how files are read, written and found, using real files in a scratch directory that is
 * also the current one. The writing tests look at the raw bytes, because the text functions
 * convert both the encoding and the line ends.
 */
#include "platform/rt/error.h"
#include "platform/rt/file.h"
#include "platform/rt/path.h"
#include "support/full_disk.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct files_test : testing::Test {
    test::scratch_directory dir;
};

auto raises(rt_code code) {
    return testing::Throws<rt_error>(testing::Property(&rt_error::code, code));
}

TEST_F(files_test, a_code_page_file_stays_one_while_its_text_fits) {
    // Byte 86 is å in the old code page, and 82 below is é.
    dir.write("old.txt", "bl\x86\r\n");
    rt_write_text("old.txt", rt_read_text("old.txt") + "é\n");
    EXPECT_EQ(dir.read("old.txt"), "bl\x86\r\n\x82\r\n");

    // The code page has no €, so the whole file changes to UTF-8.
    rt_write_text("old.txt", "å €");
    EXPECT_EQ(dir.read("old.txt"), "å €");

    rt_write_text("new.txt", "å\n");
    EXPECT_EQ(dir.read("new.txt"), "å\r\n");
}

TEST_F(files_test, a_text_of_many_writes_has_one_encoding) {
    std::string lines;
    std::string written;
    for (int line = 0; line < 200'000; ++line) {
        lines += "line\n";
        written += "line\r\n";
    }
    dir.write("old.txt", "\x86");
    rt_write_text("old.txt", "å" + lines);
    EXPECT_TRUE(dir.read("old.txt") == "\x86" + written);

    // The € comes after more than a megabyte, so the encoding must be settled before the first
    // bytes go out.
    rt_write_text("old.txt", "å" + lines + "€");
    EXPECT_TRUE(dir.read("old.txt") == "å" + written + "€");
}

TEST_F(files_test, code_page_bytes_that_would_read_as_utf8_are_not_written) {
    dir.write("old.txt", "\x86");
    // In the code page these two characters are the bytes C3 A5, which would read back as a UTF-8
    // å.
    rt_write_text("old.txt", "├Ñ");
    EXPECT_EQ(rt_read_text("old.txt"), "├Ñ");
}

TEST_F(files_test, a_failed_write_leaves_the_old_file_and_nothing_else) {
    dir.write("a.kb", "old");
    {
        // The shortage ends with this block, so the failures below have causes of their own.
        const test::full_disk disk(4);
        EXPECT_THAT([] { rt_write_bytes("a.kb", "new contents"); }, raises(rt_code::disk_full));
    }
    fs::permissions("a.kb", fs::perms::owner_read);
    EXPECT_THAT([] { rt_write_bytes("a.kb", "new"); }, raises(rt_code::access_denied));
    EXPECT_THAT([] { rt_write_bytes("no/a.kb", "new"); }, raises(rt_code::path_not_found));
    EXPECT_EQ(dir.read("a.kb"), "old");
    // Also catches a temporary file left behind by one of the failed writes.
    EXPECT_THAT(dir.entries(), ElementsAre("a.kb"));
}

TEST_F(files_test, writing_follows_a_link_and_keeps_the_permissions) {
    dir.write("real/a.kb", "old");
    // Group write is a permission that a newly created file usually lacks, so replacing the file
    // without copying its permissions would show.
    const auto permissions =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    fs::permissions("real/a.kb", permissions);
    fs::create_symlink("real/a.kb", "link.kb");

    rt_write_bytes("link.kb", "new");
    EXPECT_TRUE(fs::is_symlink("link.kb"));
    EXPECT_EQ(dir.read("real/a.kb"), "new");
    EXPECT_EQ(fs::status("real/a.kb").permissions(), permissions);
}

TEST_F(files_test, only_ordinary_files_are_read) {
    EXPECT_THAT([] { rt_read_bytes("missing"); }, raises(rt_code::file_not_found));
    EXPECT_THAT([] { rt_read_bytes("."); }, raises(rt_code::not_a_file));
    EXPECT_THAT([] { rt_read_bytes("/dev/zero"); }, raises(rt_code::not_a_file));
}

TEST_F(files_test, a_named_file_is_found_as_written_then_loosely_then_beside_the_knowledge_base) {
    for (const char* name : {"Cars.kb", "CARS.KB", "kb/cars.kb", "kb/Notes/Oil.txt"})
        dir.write(name, "");
    EXPECT_EQ(rt_find_file("Cars.kb", "kb"), "Cars.kb");
    // A loose match in the current directory wins over the exact name beside the knowledge base.
    EXPECT_EQ(rt_find_file("cars.kb", "kb"), "CARS.KB");
    EXPECT_EQ(rt_find_file("NOTES\\OIL.TXT", "kb"), "kb/Notes/Oil.txt");
    EXPECT_EQ(rt_find_file(dir.path("KB/CARS.KB")), dir.path("kb/cars.kb"));
    // Subdirectories are not searched for a bare name.
    EXPECT_EQ(rt_find_file("oil.txt", "kb"), std::nullopt);
    EXPECT_EQ(rt_find_file("", "kb"), std::nullopt);
}

TEST(paths, a_dot_in_a_directory_is_no_extension) {
    EXPECT_EQ(rt_path_extension("my.kbs/cars"), "");
    EXPECT_EQ(rt_path_with_extension("my.kbs/cars", ".KB"), "my.kbs/cars.KB");
    EXPECT_EQ(rt_path_with_extension("cars.v2.kbt", ".KB"), "cars.v2.KB");
}

} // namespace
} // namespace zolt
