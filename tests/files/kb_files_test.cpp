/*
 * Saves and reloads knowledge bases as facts files and as text bases, and checks the bytes
 * written, the definitions read and the messages shown. The fixture's open picks the reader by
 * extension, while save leaves that choice to write_kb_file. Messages and the texts of faulty
 * blocks collect in boxes, which take_boxes hands over and empties. File names are relative, so
 * the tests need the scratch directory to be the current one.
 */
#include "files/kb_files.h"
#include "platform/rt/file.h"
#include "support/full_disk.h"
#include "support/kb_text.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct kb_files_test : testing::Test, test::test_store {
    test::scratch_directory dir;

    bool open(const std::string& file) {
        // Starting from an empty kb means that what a test finds after a failed read came from
        // that read and not from an earlier file.
        kb = {};
        if (file.ends_with(".kb"))
            return read_kb_facts_file(store(), file);
        // A faulty block's text joins the ordinary messages, so one ElementsAre can check both and
        // their order.
        return read_text_kb_file(store(), file,
                                 [&](const faulty_block& block) { boxes.push_back(block.text); });
    }

    bool save(const std::string& file) { return write_kb_file(store(), file); }

    /// The title, and the names of the parameters and of the sections.
    std::string contents() const {
        // The brackets set an empty title, "[]", apart from no title at all. With title Cars,
        // parameter a and section b the result is "[Cars] a b".
        std::string text = kb.title ? '[' + *kb.title + ']' : "";
        for (const auto& names : {kb.parameters.names(), kb.sections.names()}) {
            for (const std::string& name : names)
                text += ' ' + name;
        }
        return text;
    }
};

TEST_F(kb_files_test, the_facts_file_is_written_byte_for_byte) {
    // The title holds a quote, a backslash and a newline, the characters that the facts format has
    // to escape. The newline comes out as a carriage return byte followed by a backslash and the
    // letter n.
    kb.title = "A \"C:\\\"\ntitle";
    test::define_all(*this, "parameter pi : 'Pi'\ntype number\nrules 3.14159265.\n"
                            "section start : 'S'\nif pi > 3 advice 'big'\nexit");
    // This value has no line in expected: save writes the definitions and leaves the values out.
    kb.values.add_back({"pi", 3.0, source::question{}});
    // The number at the end of a leaf is its offset in the source, counted from 0 with a newline
    // as one character, not as the three it takes in the file. The first line of pi has 19
    // characters, so "type" starts at 20, "rules" at 32 and 3.14159265 at 38.
    const std::string expected =
        "vars(\"parameter pi : 'Pi'\r\\ntype number\r\\nrules 3.14159265.\r\\n\",\"pi\",\"Pi\",[],"
        "[],number,number(none,[exp(c_float(3.14159265,38))]),\"\")\r\n"
        "section(\"section start : 'S'\r\\nif pi > 3 advice 'big'\r\\nexit\",\"start\","
        "[c_str(\"S\",16)])\r\n"
        "paragraph(\"start\",1,rel(c_var(\"pi\",23),gt,c_int(3,28)),"
        "[display([c_str(\"big\",37)])])\r\n"
        "paragraph(\"start\",2,c_bool(true,0),[exit])\r\n"
        "title(\"A \\\"C:\\\\\\\"\r\\ntitle\")\r\n";
    ASSERT_TRUE(save("a.kb"));
    EXPECT_EQ(dir.read("a.kb"), expected);

    ASSERT_TRUE(open("a.kb"));
    EXPECT_EQ(kb.title, "A \"C:\\\"\ntitle");
    // Writing what was just read must change no byte, and this extension gets the facts format
    // too.
    ASSERT_TRUE(save("b.VB"));
    EXPECT_EQ(dir.read("b.VB"), expected);
}

TEST_F(kb_files_test, of_two_facts_about_one_thing_the_first_counts) {
    // Names match without regard to case, so section B and its paragraph 1 count as repeats of b
    // and are dropped. The mem and kb_modified facts are accepted but do not come back on saving.
    dir.write("a.kb", "title(\"one\")\ntitle(\"two\")\nmem(\"curfname\",\"x\")\nkb_modified\n"
                      "section(\"1\",\"b\",[])\nsection(\"\",\"a\",[])\nsection(\"2\",\"B\",[])\n"
                      "paragraph(\"b\",2,nl,[])\nparagraph(\"b\",1,nl,[quit])\n"
                      "paragraph(\"B\",1,nl,[exit])\n");
    ASSERT_TRUE(open("a.kb") && save("b.kb"));
    // Sections keep the order of the file, while the paragraphs of b come out by number.
    // rt_read_text gives line ends as a bare newline, unlike dir.read, which shows the bytes.
    EXPECT_EQ(rt_read_text("b.kb"), "section(\"1\",\"b\",[])\nsection(\"\",\"a\",[])\n"
                                    "paragraph(\"b\",1,nl,[quit])\nparagraph(\"b\",2,nl,[])\n"
                                    "title(\"one\")\n");
}

TEST_F(kb_files_test, the_text_base_is_sorted_and_comes_back_as_it_was) {
    // The objects already stand in the order that saving produces, C (67) before b (98), so the
    // output can be compared with the input. The blank line after b checks that space inside a
    // block survives.
    const std::string objects = "\r\n#p\r\nparameter C : 'c' type text"
                                "\r\n#p\r\nparameter b : 'b'\r\ntype number\r\n\r\n"
                                "\r\n#s\r\n/* first */ section s0 exit"
                                "\r\n#s\r\nsection s1 exit";
    for (const std::string& file :
         {objects, "#t\r\nT" + objects, "#t\r\n\r\nT\r\n" + objects + "\r\n"}) {
        dir.write("a.kbt", file);
        // boxes.front() is evaluated only if the assertion fails, so an empty list does no harm on
        // success.
        ASSERT_TRUE(open("a.kbt")) << boxes.front();
        EXPECT_EQ(kb.title.has_value(), file.starts_with("#t"));
        // The detour through a.kb shows that the facts format also keeps the line ends and blank
        // lines of the text base.
        ASSERT_TRUE(save("a.kb") && open("a.kb") && save("b.kbt"));
        EXPECT_EQ(dir.read("b.kbt"), file);
    }
}

TEST_F(kb_files_test, a_block_is_what_its_first_word_says) {
    // A delimiter must start its line and match in case, so "#T" and " #p" stay in the title. The
    // word then outweighs the delimiter: a parameter under #s is still a parameter. "Section 12 of
    // the law" remains a title, though "section b exit" under the same #t is a section. Of two
    // titles the last counts here, unlike in a facts file.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"Cars\n#T\n #p\n", "[Cars\n#T\n #p\n]"},
        {"#s\nPARAMETER a : 'a' type text\n## note\n\n##\nsection b exit\n##\nCars", "[Cars] a b"},
        {"#t\nCars\n#p\n/* why */\nparameter a : 'a' type text\n#p", "[Cars] a"},
        {"#t\nSection 12 of the law\n#s\nsection b exit\n##\n", "[Section 12 of the law] b"},
        {"#t\nsection b exit", " b"},
        {"#t\nOld\n##\nNew", "[New]"},
    };
    for (const auto& [file, expected] : cases) {
        dir.write("a.kbt", file);
        EXPECT_TRUE(open("a.kbt")) << file;
        EXPECT_EQ(contents(), expected) << file;
    }
}

TEST_F(kb_files_test, a_prefix_of_another_length_heads_a_block_but_ends_none) {
    // The added fact stands before the default text, so it is found first and TITLE replaces #t.
    // The second TITLE and the #t line therefore end up inside the title.
    config.load("txt1(\"main_titlfront\",\"TITLE\")\n" + std::string(config_facts::default_text()));
    dir.write("a.kbt", "TITLE\nsection b exit\nTITLE\n#t");
    ASSERT_TRUE(open("a.kbt"));
    EXPECT_EQ(contents(), "[section b exit\nTITLE\n#t]");
}

TEST_F(kb_files_test, both_formats_keep_the_encoding_of_their_file) {
    const std::pair<std::string, std::string> files[] = {
        {"a.kb", "title(\"Bl\x86\")\r\n"},
        {"b.kb", "title(\"Blå\")\r\n"},
        {"c.kbt", "#t\r\nBl\x86"},
        {"d.kbt", "#t\r\nBlå"},
    };
    // Both spellings give the same title in memory, so the encoding has to be remembered between
    // open and save for the bytes to match.
    for (const auto& [name, bytes] : files) {
        dir.write(name, bytes);
        ASSERT_TRUE(open(name) && save(name));
        EXPECT_EQ(kb.title, "Blå");
        EXPECT_EQ(dir.read(name), bytes);
    }
}

TEST_F(kb_files_test, a_file_that_cannot_be_read_is_named_in_a_box) {
    dir.write("cut.kb", "title(\"Cars\")\r\nsection(\"sec");
    for (const std::string file : {"missing.kb", "cut.kb"}) {
        EXPECT_FALSE(open(file));
        EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr(file)));
        // cut.kb contains a complete title before the break, yet nothing of it is kept: a facts
        // file is taken whole or not at all.
        EXPECT_FALSE(kb.kb_not_empty());
    }

    // Bare carriage returns part no lines: the four facts stand on one.
    const std::pair<std::string, std::string_view> one_line[] = {
        {"title(\"Rain\")\rvars(\"\",\"a\",\"A\",[],[],fact,fact([]),\"\")\r"
         "section(\"\",\"start\",[])\rparagraph(\"start\",1,c_bool(true,0),[exit])\r",
         "Pos:14 "},
        {"title(\"A\")title(\"B\")\r\n", "Pos:11 "},
    };
    // The position is one past the length of the first fact: title("Rain") has 13 characters and
    // gives 14, title("A") has 10 and gives 11.
    for (const auto& [bytes, position] : one_line) {
        dir.write("one.kb", bytes);
        EXPECT_FALSE(open("one.kb"));
        EXPECT_THAT(take_boxes(),
                    ElementsAre(AllOf(HasSubstr("Errorcode:1413"), HasSubstr(position))));
        EXPECT_FALSE(kb.kb_not_empty());
    }
    // What follows a fact is read past when it begins no other.
    for (const std::string_view rest : {"garbage", "\t", " % mine"}) {
        dir.write("one.kb", "title(\"A\")" + std::string(rest) + "\r\n");
        EXPECT_TRUE(open("one.kb")) << rest;
        EXPECT_EQ(kb.title, "A");
    }

    EXPECT_FALSE(open("missing.kbt"));
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("missing.kbt"), HasSubstr("Reading aborted")));

    // A misspelt object is shown as what its delimiter line announced, whether a title came first
    // or not.
    for (const auto& [title, stored] : {std::pair{"Cars", "[Cars] a"}, {"", " a"}}) {
        for (const std::string block : {"parameter b :", "parXmeter b : 'b' type text"}) {
            dir.write("bad.kbt", std::string(title) + "\n#p\nparameter a : 'a' type text\n#p\n" +
                                     block + "\n#s\nsection c exit");
            EXPECT_FALSE(open("bad.kbt"));
            EXPECT_THAT(take_boxes(), ElementsAre(block, "ZOLT: bad.kbt\nReading aborted"));
            // Unlike a facts file, a text base keeps what came before the fault: a stays defined,
            // and section c after it is never reached.
            EXPECT_EQ(contents(), stored);
        }
    }
}

TEST_F(kb_files_test, what_would_not_be_read_back_is_refused_and_nothing_is_touched) {
    dir.write("a.kbt", "old");
    dir.write("a.txt", "old");
    EXPECT_FALSE(save("a.txt"));
    EXPECT_THAT(take_boxes(), ElementsAre(AllOf(HasSubstr("a.txt"), HasSubstr("\".kb\""))));

    // A line that merely begins with a delimiter ends a block, even within a comment. "#same"
    // begins with #s, so reading the file back would cut this section in two.
    test::define_all(*this, "section intro exit /*\n#same\n*/");
    EXPECT_FALSE(save("a.kbt"));
    EXPECT_THAT(take_boxes(), ElementsAre(AllOf(HasSubstr("section intro"), HasSubstr("#same"))));

    // The first title has a line beginning with ##, which would end it early; the second would
    // come back as a section.
    for (const char* title : {"Cars\n#####", "section cars exit"}) {
        // Clearing kb also removes section intro, which would otherwise still be a reason to
        // refuse the save.
        kb = {};
        kb.title = title;
        EXPECT_FALSE(save("a.kbt"));
        EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("the title")));
    }
    // A refused save leaves no new file and no backup behind.
    EXPECT_THAT(dir.entries(), ElementsAre("a.kbt", "a.txt"));
    EXPECT_EQ(dir.read("a.kbt") + dir.read("a.txt"), "oldold");
}

TEST_F(kb_files_test, the_old_file_becomes_the_backup) {
    dir.write("my.kbs/cars.v2.kb", "old");
    dir.write("my.kbs/cars.BAK", "older");
    fs::permissions("my.kbs/cars.v2.kb", fs::perms(0600));
    fs::create_symlink("my.kbs/cars.v2.kb", "link.kb");
    // The backup name is cut at the first dot of the file name, so cars.v2.kb gives cars.BAK; the
    // dot in my.kbs plays no part. new.kb had no earlier version and gets no backup.
    ASSERT_TRUE(save("my.kbs/cars.v2.kb") && save("my.kbs/new.kb"));
    EXPECT_THAT(dir.entries("my.kbs"), ElementsAre("cars.BAK", "cars.v2.kb", "new.kb"));
    EXPECT_EQ(dir.read("my.kbs/cars.BAK"), "old");
    EXPECT_EQ(fs::status("my.kbs/cars.BAK").permissions(), fs::perms(0600));

    kb.title = "Cars";
    ASSERT_TRUE(save("link.kb"));
    EXPECT_TRUE(fs::is_symlink("link.kb"));
    EXPECT_THAT(dir.read("my.kbs/cars.v2.kb"), StartsWith("title"));
    // The backup is named after the link, not its target. It is empty because the first save wrote
    // a knowledge base with nothing in it.
    EXPECT_EQ(fs::file_size("link.BAK"), 0U);
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(kb_files_test, a_backup_that_cannot_be_made_is_reported_and_does_not_stop_the_save) {
    dir.write("a.kb", "old");
    fs::permissions(dir.write("a.BAK", "kept"), fs::perms::owner_read);
    ASSERT_TRUE(save("a.kb"));
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("a.BAK")));
    // With a.BAK write-protected, the old content goes to the longer name a.kb.BAK, and the box
    // still reports the first failure.
    EXPECT_EQ(dir.read("a.BAK") + dir.read("a.kb.BAK"), "keptold");

    fs::permissions("a.kb.BAK", fs::perms::owner_read);
    kb.title = "Cars";
    ASSERT_TRUE(save("a.kb"));
    // With both names blocked there is a box for each, and the save goes ahead without a backup.
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("a.BAK"), HasSubstr("a.kb.BAK")));
    EXPECT_THAT(dir.read("a.kb"), StartsWith("title"));
}

TEST_F(kb_files_test, wherever_the_disk_fills_up_the_old_file_and_its_backup_stay_whole) {
    kb.title = "A title that takes some room";
    for (const std::string file : {"a.kb", "a.kbt"}) {
        dir.write(file, "old");
        dir.write("a.BAK", "older");
        const auto entries = dir.entries();
        const auto save_with_room = [&](rlim_t bytes) {
            // The limit ends with this object when the lambda returns, so the checks between
            // attempts can use the disk freely.
            const test::full_disk disk(bytes);
            return save(file);
        };
        rlim_t room = 0;
        // The room grows by one byte until a save succeeds, so the disk fills up once at each
        // possible point of the write.
        for (; !save_with_room(room); ++room) {
            ASSERT_THAT(take_boxes(), ElementsAre(HasSubstr(file)));
            ASSERT_EQ(dir.read(file) + dir.read("a.BAK"), "oldolder");
            ASSERT_EQ(dir.entries(), entries);
        }
        // Equality rules out a save that reports success on a shortened file, as well as one that
        // needs more room than the file itself.
        EXPECT_EQ(room, fs::file_size(file));
        EXPECT_EQ(dir.read("a.BAK"), "old");
    }
}

} // namespace
} // namespace zolt
