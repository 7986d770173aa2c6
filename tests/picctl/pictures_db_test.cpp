/*
 * Checks the picture database on a real directory: keys, the files beside the database for large
 * bitmaps, attributes, hotspots, packing and what remains after a failure. The fixture creates a
 * fresh database, and its helpers store and fetch pictures, draw hotspots and read the file
 * through a second pictures_db. Hotspots stay pending in memory until they are written back, at
 * the latest when the directory changes or the database shuts down. The later tests fill the disk,
 * damage the file or kill the program, and then expect the old state or the new one, but no
 * mixture.
 */
#include "picctl/picture_files.h"
#include "picctl/picture_records.h"
#include "picctl/pictures_db.h"
#include "support/full_disk.h"
#include "support/scratch_directory.h"
#include "support/test_pictures.h"
#include "support/test_store.h"

#include <gmock/gmock.h>

#include <thread>

#include <sys/wait.h>

namespace zolt::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Small enough to be stored inside the database.
std::string small(wl_color color = red) {
    return make_bitmap({30, 10}, color);
}

// Large enough to get a file of its own; 140 by 140 still goes into the database.
std::string large(wl_color color = red) {
    return make_bitmap({150, 150}, color);
}

/// A new database in "kb", which is not the current directory.
class pictures_database : public testing::Test, public test_store {
protected:
    void SetUp() override {
        fs::create_directory("kb");
        pictures.set_pictures_dir("kb");
        // Choosing a directory must neither find nor create a database there.
        ASSERT_EQ(pictures.check_pictures_db(), pictures_db_state::absent);
        ASSERT_THAT(directory.entries("kb"), IsEmpty());
        ASSERT_TRUE(pictures.create_pictures_db());
    }
    // Each test has to take the boxes it expects; one left over is an error that nobody asked for.
    void TearDown() override { EXPECT_THAT(boxes, IsEmpty()); }

    bool put(std::string_view name, const std::string& bitmap) {
        const auto picture = wl_picture::decode(wl_picture_kind::bitmap, bitmap);
        // The bytes must be a valid bitmap, as value() throws otherwise.
        return pictures.store_picture(name, new_picture(picture.value(), {100, 100}));
    }

    std::string fetch(std::string_view name) {
        const auto shown = pictures.picture_for_control(name);
        // No stored picture has empty bytes, so an empty string can stand for a picture that isn't
        // there or can't be loaded.
        return shown ? shown->picture.bytes() : "";
    }

    void draw_hotspot(std::string_view name) {
        // The hotspot is copied, given a binding and added again under its id, so it replaces the
        // one just made and the number grows by one.
        hotspot spot = *pictures.hotspots().new_hotspot_from_drag(name, frame, {10, 20, 30, 40});
        // Quotes, a line break and a letter outside ASCII must survive being written and read.
        spot.binding = {"colour", "\"réd\"\n"};
        pictures.hotspots().add_hotspot(spot);
    }

    /// What the file holds at this moment.
    std::vector<hotspot> stored_hotspots(std::string_view name) {
        // A separate object sees nothing of the hotspots still pending in the fixture's own.
        pictures_db second(store());
        second.set_pictures_dir("kb");
        return second.hotspots().each_hotspot(name);
    }

    void reopen() {
        // Shutting down writes pending hotspots, so what is read afterwards comes from the file.
        pictures.pictures_shutdown();
        pictures.set_pictures_dir("kb");
    }

    /// Tries the operation on a disk with room for a kilobyte more each time, until it succeeds,
    /// and has the file looked at after each try, with what the try gave.
    template <class Operation, class Look>
    void fill_up_the_disk_anywhere(Operation operation, Look look) {
        for (rlim_t room = 0;; room += 1024) {
            // An operation that can't succeed would loop for ever without this limit.
            ASSERT_LT(room, 1U << 20);
            bool done = false;
            {
                // The limit ends with this block, so that the look afterwards works on a disk with
                // room.
                const full_disk full(room);
                done = operation();
            }
            // Failed tries show boxes, which TearDown would otherwise count as errors.
            take_boxes();
            SCOPED_TRACE(room);
            look(done);
            // After a failure more tries would just repeat it; the trace tells how much room there
            // was.
            if (done || HasFailure())
                return;
        }
    }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // database closes while its directory and the list of messages still exist.
    scratch_directory directory;
    std::vector<std::string> messages;
    pictures_db pictures{store(), [this](std::string_view line) { messages.emplace_back(line); }};
    const picture_frame frame{{0, 0, 100, 100}};
};

TEST_F(pictures_database, one_key_holds_one_picture) {
    // The key is the name in small letters, without a leading blank and cut to a fixed length. The
    // second picture therefore replaces the first, and "ÜBERALL a very long one" finds the one
    // stored under "Überall a very long name".
    EXPECT_TRUE(put("House", small(red)));
    EXPECT_TRUE(put("HOUSE", small(green)));
    EXPECT_TRUE(put(" Überall a very long name", small(blue)));
    EXPECT_TRUE(put("x'; DROP TABLE t;--", small()));
    reopen();
    EXPECT_THAT(pictures.picture_names(),
                ElementsAre("house", "x'; drop table t;--", "überall a very long"));
    EXPECT_EQ(fetch("hOuSe"), small(green));
    EXPECT_EQ(fetch("überall a very long"), small(blue));
    EXPECT_TRUE(pictures.has_picture("ÜBERALL a very long one"));
    EXPECT_FALSE(pictures.has_picture("barn"));
    EXPECT_EQ(fetch("barn"), "");

    // A name of blanks is as good as none, both when storing and when saving attributes.
    EXPECT_FALSE(put(" ", small()));
    EXPECT_FALSE(pictures.save_picture_attributes("house", "", picture_scale::keep, {}));
    EXPECT_EQ(take_boxes(), std::vector<std::string>(2, "Error: The picture must has a name."));
}

TEST_F(pictures_database, a_large_bitmap_gets_a_free_file_beside_the_database) {
    // These three were there before and must survive. The first blocks AB.BMP, since case doesn't
    // count; the backup has another extension and blocks nothing.
    directory.write("kb/ab.bmp", "the user's");
    directory.write("kb/AB2.BAK", "a backup");
    // The target doesn't exist. Writing through the link would create a file outside the
    // directory, so the link has to count as a taken name.
    fs::create_symlink("../outside", "kb/AB1.BMP");
    for (const char* name : {"ab", "Pump-station 1", "Pump-station 2", "../up"})
        EXPECT_TRUE(put(name, large()));
    EXPECT_THAT(directory.entries(), ElementsAre("kb"));
    // A name becomes at most eight capital letters, with other characters turned into underscores,
    // and a number replaces its end when it is taken. So "ab" passes over AB and AB1 to AB2, the
    // second pump station becomes PUMP_ST1, and "../up" can't leave the directory.
    EXPECT_THAT(directory.entries("kb"),
                ElementsAre("AB1.BMP", "AB2.BAK", "AB2.BMP", "PUMP_ST1.BMP", "PUMP_STA.BMP",
                            "___UP.BMP", "ab.bmp", "pictures.dba"));
    EXPECT_EQ(fetch("ab"), large());

    // A small picture goes into the database, and the file of the large one it replaces must
    // vanish.
    EXPECT_TRUE(put("../up", small()));
    for (const char* name : {"ab", "pump-station 1", "pump-station 2"})
        EXPECT_TRUE(pictures.delete_picture(name));
    EXPECT_THAT(directory.entries("kb"),
                ElementsAre("AB1.BMP", "AB2.BAK", "ab.bmp", "pictures.dba"));
}

TEST_F(pictures_database, the_name_of_a_lost_file_is_not_given_to_another_picture) {
    EXPECT_TRUE(put("pump-station 1", large(red)));
    // The record of the first picture still names this file.
    fs::remove("kb/PUMP_STA.BMP");
    // If the free name were used again, the first key would show the second picture, and deleting
    // the first would remove the file of the second.
    EXPECT_TRUE(put("pump-station 2", large(green)));
    EXPECT_EQ(fetch("pump-station 1"), "");
    EXPECT_THAT(take_boxes(),
                ElementsAre("Error: Unable load picture from " + directory.path("kb/PUMP_STA.BMP"),
                            HasSubstr("does not exist")));
    EXPECT_TRUE(pictures.delete_picture("pump-station 1"));
    EXPECT_EQ(fetch("pump-station 2"), large(green));
}

TEST_F(pictures_database, a_stored_file_name_reaches_only_bitmaps_of_the_directory) {
    const std::string outside = directory.write("secret.bmp", small());
    directory.write("kb/work.kb", "rules");
    fs::create_symlink(outside, "kb/LINK.BMP");
    // The names lead to the parent directory with either slash, to an absolute path, through a
    // link, and to a file that is no bitmap.
    for (const std::string& name : std::vector<std::string>{"../secret.bmp", "..\\secret.bmp",
                                                            outside, "LINK.BMP", "work.kb"}) {
        // The record is written directly, since storing a picture through pictures_db would choose
        // a proper file name.
        rt_xdb("kb/pictures.dba")
            .put(picchain, "trap",
                 rt_db_save<dbpicture>({{.name = "trap", .data = picfile{name}}}));
        EXPECT_EQ(fetch("trap"), "") << name;
        EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("damaged"))) << name;
        // Deleting must remove the record without touching the file it names, which is checked
        // after the loop.
        EXPECT_TRUE(pictures.delete_picture("trap"));
    }
    EXPECT_EQ(directory.read("secret.bmp"), small());
    EXPECT_EQ(directory.read("kb/work.kb"), "rules");
}

TEST_F(pictures_database, attributes_are_saved_in_place_or_on_a_copy) {
    EXPECT_TRUE(put("gauge", large()));
    // The new name has the same key, so the attributes change in place and no second bitmap
    // appears.
    EXPECT_TRUE(pictures.save_picture_attributes("gauge", "GAUGE", picture_scale::keep, {5, 7}));
    EXPECT_THAT(directory.entries("kb"), ElementsAre("GAUGE.BMP", "pictures.dba"));
    // Another name makes a copy with settings of its own; "gauge" keeps its place and scale.
    EXPECT_TRUE(pictures.save_picture_attributes("gauge", "dial", picture_scale::fit, {1, 2}));
    EXPECT_FALSE(pictures.save_picture_attributes("absent", "dial", picture_scale::keep, {}));
    reopen();
    // The bitmap of 150 by 150 keeps its size in the smaller frame and is moved by 5 and 7.
    EXPECT_EQ(pictures.picture_for_control("gauge")->frame_in({50, 50}).area,
              (rct{5, 7, 155, 157}));
    // The copy must not depend on the file of the picture it was made from.
    EXPECT_TRUE(pictures.delete_picture("gauge"));
    EXPECT_EQ(pictures.picture_for_control("dial")->frame_in({50, 50}).area, (rct{1, 2, 51, 52}));
}

TEST_F(pictures_database, hotspots_are_written_when_they_changed_and_go_with_their_picture) {
    EXPECT_TRUE(put("house", small()));
    draw_hotspot("House");
    draw_hotspot("house");
    // This is the same directory in another spelling. Pending hotspots must be neither lost nor
    // written by it.
    pictures.set_pictures_dir(directory.path("kb/"));
    EXPECT_THAT(stored_hotspots("house"), IsEmpty());
    EXPECT_TRUE(pictures.write_back_hotspots());
    ASSERT_EQ(pictures.hotspots().each_hotspot("house").size(), 2U);
    EXPECT_EQ(stored_hotspots("HOUSE"), pictures.hotspots().each_hotspot("house"));
    {
        const full_disk full(0);
        // Adding the last hotspot again unchanged alters nothing. Writing back therefore succeeds
        // even without room on the disk, because there is nothing to write.
        pictures.hotspots().add_hotspot(*pictures.hotspots().find_hotspot("house", 1));
        EXPECT_TRUE(pictures.write_back_hotspots());
    }

    pictures.hotspots().remove_hotspot("house", 0);
    // Leaving the directory writes the removal. The new one has no hotspots for the name.
    pictures.set_pictures_dir("");
    EXPECT_THAT(pictures.hotspots().each_hotspot("house"), IsEmpty());
    EXPECT_EQ(stored_hotspots("house").size(), 1U);

    reopen();
    EXPECT_TRUE(pictures.delete_picture("House"));
    EXPECT_THAT(pictures.hotspots().each_hotspot("house"), IsEmpty());
    EXPECT_THAT(stored_hotspots("house"), IsEmpty());
}

TEST_F(pictures_database, packing_gives_back_room_or_fails_and_changes_nothing) {
    // Deleting this one leaves a large gap in the file for packing to give back.
    EXPECT_TRUE(put("gone", make_bitmap({140, 140})));
    EXPECT_TRUE(put("house", small()));
    EXPECT_TRUE(pictures.delete_picture("gone"));
    draw_hotspot("house");
    EXPECT_TRUE(pictures.write_back_hotspots());
    const std::string before = directory.read("kb/pictures.dba");
    {
        // The room is too small for packing to finish.
        const full_disk full(5000);
        EXPECT_FALSE(pictures.pack_pictures_db());
    }
    EXPECT_EQ(take_boxes().size(), 1U);
    // The file must be the same byte for byte, with no half-made copy beside the directory and the
    // hotspots still in memory.
    EXPECT_EQ(directory.read("kb/pictures.dba"), before);
    EXPECT_THAT(directory.entries(), ElementsAre("kb"));
    EXPECT_EQ(pictures.hotspots().each_hotspot("house").size(), 1U);

    EXPECT_TRUE(pictures.pack_pictures_db());
    EXPECT_LT(fs::file_size("kb/pictures.dba"), before.size() / 2);
    EXPECT_EQ(fetch("house"), small());
    EXPECT_EQ(stored_hotspots("house").size(), 1U);
    // A successful packing leaves a backup in the current directory, with the picture that
    // remained.
    EXPECT_THAT(rt_xdb("picdba.bak").keys(picchain), ElementsAre("house"));
}

TEST_F(pictures_database, a_full_disk_leaves_the_old_picture_and_the_pending_hotspots) {
    EXPECT_TRUE(put("house", small(red)));
    draw_hotspot("house");
    {
        // Replacing with a small and with a large picture, deleting and writing hotspots must each
        // fail with one box, though just one line reaches the messages.
        const full_disk full(1000);
        EXPECT_FALSE(put("house", small(green)));
        EXPECT_FALSE(put("house", large()));
        EXPECT_FALSE(pictures.delete_picture("house"));
        EXPECT_FALSE(pictures.write_back_hotspots());
    }
    EXPECT_EQ(take_boxes().size(), 4U);
    EXPECT_THAT(messages, ElementsAre("Error 7039\n"));
    EXPECT_EQ(fetch("house"), small(red));
    // The failed large bitmap must not leave a part of its file behind.
    EXPECT_THAT(directory.entries("kb"), ElementsAre("pictures.dba"));
    reopen();
    // The hotspot was still pending after the failure, so the shutdown in reopen could write it.
    EXPECT_EQ(pictures.hotspots().each_hotspot("house").size(), 1U);
}

TEST_F(pictures_database, wherever_the_disk_fills_up_a_picture_is_stored_or_deleted_whole) {
    // The new one goes into the database itself and makes it grow, the old one lies in a file.
    const std::string old_picture = large(red);
    const std::string new_picture = make_bitmap({100, 100}, blue);
    EXPECT_TRUE(put("house", old_picture));
    // The operation's answer must agree with the file: after a failure the old picture is whole,
    // after success the new one.
    fill_up_the_disk_anywhere(
        [&] { return put("house", new_picture); },
        [&](bool stored) { EXPECT_EQ(fetch("house"), stored ? new_picture : old_picture); });
    // The old file goes once the new picture is stored, and none of the failed tries left one.
    EXPECT_THAT(directory.entries("kb"), ElementsAre("pictures.dba"));

    draw_hotspot("house");
    ASSERT_TRUE(pictures.write_back_hotspots());
    fill_up_the_disk_anywhere([&] { return pictures.delete_picture("house"); },
                              [&](bool deleted) {
                                  // Picture and hotspots are deleted together or both stay,
                                  // whichever write ran out of room.
                                  EXPECT_EQ(fetch("house"), deleted ? "" : new_picture);
                                  EXPECT_EQ(stored_hotspots("house").size(), deleted ? 0U : 1U);
                              });
}

TEST_F(pictures_database, wherever_the_disk_fills_up_the_hotspots_of_all_pictures_are_old_or_new) {
    // Each list takes pages of its own, so the disk can fill up between the two.
    constexpr std::size_t many = 200;
    for (const char* name : {"barn", "house"}) {
        EXPECT_TRUE(put(name, small()));
        for (std::size_t spot = 0; spot < many; ++spot)
            draw_hotspot(name);
    }
    // A failed try must write neither list, and both stay pending so that a later try can still
    // write them.
    fill_up_the_disk_anywhere([&] { return pictures.write_back_hotspots(); },
                              [&](bool written) {
                                  for (const char* name : {"barn", "house"})
                                      EXPECT_EQ(stored_hotspots(name).size(), written ? many : 0U)
                                          << name;
                              });
}

TEST_F(pictures_database, a_file_that_cannot_be_opened_is_reported_each_time_and_left_alone) {
    EXPECT_TRUE(put("house", small()));
    // An empty file, one of foreign bytes, and a real database cut short.
    for (const std::string& bytes : {std::string(), std::string(5000, 'x'),
                                     directory.read("kb/pictures.dba").substr(0, 5000)}) {
        reopen();
        const std::string file = directory.write("other/pictures.dba", bytes);
        pictures.set_pictures_dir("other");
        EXPECT_THAT(pictures.picture_names(), IsEmpty());
        EXPECT_FALSE(put("barn", large()));
        EXPECT_EQ(pictures.check_pictures_db(), pictures_db_state::unreadable);
        EXPECT_FALSE(pictures.pack_pictures_db());
        // The report is repeated for later operations instead of being given once.
        EXPECT_EQ(take_boxes(),
                  std::vector(3, "Error: Can't open the picture database " + file +
                                     ". Possible it is of different (16/32 bit) version"));
        // The file may still be of use to somebody, so it must not be changed or replaced.
        EXPECT_EQ(directory.read("other/pictures.dba"), bytes);
        // The large bitmap must not be written either when its record can't be stored.
        EXPECT_THAT(directory.entries("other"), ElementsAre("pictures.dba"));
    }
}

TEST_F(pictures_database, damage_anywhere_in_the_file_crashes_nothing) {
    EXPECT_TRUE(put("house", small()));
    draw_hotspot("house");
    // Writes the hotspot, so that damage can hit it as well as the picture.
    pictures.pictures_shutdown();
    const std::string sound = directory.read("kb/pictures.dba");
    for (std::size_t place = 0; place < sound.size(); place += 3) {
        if (sound[place] == 0)
            continue;
        // The damage starts from the sound file every time, so a single byte is wrong in each
        // round.
        directory.write("kb/pictures.dba", std::string(sound).replace(place, 1, "9"));
        reopen();
        // The names, the pictures and the hotspots are all read, as each can be what was hit.
        for (const std::string& name : pictures.picture_names())
            if (const auto shown = pictures.picture_for_control(name))
                pictures.hotspots().outlines(name, shown->frame_in({100, 100}));
    }
    // Some of the damage must have been noticed. Taking the boxes also satisfies TearDown.
    EXPECT_FALSE(take_boxes().empty());
}

TEST_F(pictures_database, a_program_killed_while_storing_leaves_the_old_picture_or_the_new) {
    // The first two lie in files and the third in the database, so the child keeps changing
    // between both ways of storing. They differ from one another, which the count below relies on.
    const std::vector<std::string> versions{large(red), large(green), small(blue)};
    EXPECT_TRUE(put("house", versions[0]));
    for (int round = 1; round <= 20; ++round) {
        // The database must be closed before the fork, so that parent and child don't share an
        // open one.
        pictures.pictures_shutdown();
        const pid_t child = fork();
        // Without this check a failed fork would pass -1 to kill(), which signals every process it
        // may reach.
        ASSERT_GE(child, 0);
        if (child == 0) {
            reopen();
            // The loop is meant to run until the kill; it ends by itself just when storing fails.
            // Packing in between lets the kill hit that too.
            for (std::size_t turn = 0; put("house", versions[turn % versions.size()]); ++turn)
                std::ignore = pictures.pack_pictures_db();
            // _exit skips the destructors and the test framework, which belong to the parent.
            _exit(1);
        }
        // The delay grows from 2 to 40 milliseconds, so the kill falls at different moments.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * round));
        kill(child, SIGKILL);
        // Waiting makes sure that the child is gone before the parent opens the database.
        waitpid(child, nullptr, 0);
        reopen();
        // One match means a whole version. A lost or mixed picture would match none.
        EXPECT_EQ(std::ranges::count(versions, fetch("house")), 1);
    }
}

} // namespace
} // namespace zolt::test
