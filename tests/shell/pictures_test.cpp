/*
 * Works through the pictures database as a user would: imports bitmaps, draws a hotspot, and then
 * answers a question by clicking on the picture. Points are given in percent of the picture,
 * because the hotspot editor and the question show it at different sizes. Names given on import
 * are what a question's picture clause and the editor's insert command refer to.
 */
#include "picctl/picture_control.h"
#include "shell/program_test.h"
#include "support/test_pictures.h"

namespace zolt::test {
namespace {

using testing::HasSubstr;

constexpr wl_id canvas = picture_control::ctl_picture;
constexpr wl_id parameter_chooser{106};
constexpr wl_id option_chooser{107};

struct pictures : program_test {
    /// The picture is square, with a red half on the left and a blue one, and each dialog fits it
    /// into a control of another size.
    pnt at_percent(int x, int y) const {
        const wl_size client = wl_visible_size(user.control(canvas));
        // A square picture fitted into the control has the shorter side as its size. In a control
        // of 300 by 200, the point at 75 and 50 percent is {150, 100}.
        const int side = std::min(client.width, client.height);
        return {side * x / 100, side * y / 100};
    }

    void click_at_percent(int x, int y) { user.drag(canvas, at_percent(x, y), at_percent(x, y)); }

    void consult_by_clicking_the_blue_half() {
        user.menu("Consult/Begin Consultation");
        EXPECT_EQ(user.color_at(canvas, at_percent(75, 50)), blue);
        // The hotspot runs from 60 to 90 percent across. At 55 the click is on blue but outside
        // it, so the selection stays on "Red"; the hotspot decides, not the colour.
        click_at_percent(55, 50);
        EXPECT_EQ(user.selected_item(), "Red") << "just outside the hotspot";
        click_at_percent(65, 50);
        EXPECT_EQ(user.selected_item(), "Blue");
        // This OK gives the answer, and the next one closes the advice.
        user.ok();
        EXPECT_THAT(user.ok(), HasSubstr("Paint it blue."));
    }
};

TEST_F(pictures, a_hotspot_drawn_on_an_imported_picture_answers_a_question_also_after_a_restart) {
    dir.write("paint/paint.kbt", R"(#p
parameter colour : 'The colour' type category
options red - 'Red', blue - 'Blue'.
question 'Which colour?'
picture 'Swatch'
#s
section start : 'Start'
if colour = 'red' (advice 'Paint it red.')
if colour = 'blue' (advice 'Paint it blue.')
)");
    const std::string file =
        dir.write("Swatch.bmp",
                  make_bitmap({200, 200}, [](pnt point) { return point.x < 100 ? red : blue; }));
    start("paint/paint.kbt");

    user.menu("Pictures/Pictures Database");
    user.press("Yes");
    user.press("Import...");
    user.choose_file(file);
    // No name is typed, so the picture keeps the one offered on import, which the question must
    // then find as 'Swatch'.
    user.ok();
    user.press("Hotspots");
    // Dragging between opposite corners draws the hotspot, and the click inside it selects it for
    // the two choosers.
    user.drag(canvas, at_percent(60, 20), at_percent(90, 80));
    click_at_percent(75, 50);
    user.press(parameter_chooser);
    user.ok();
    user.press(option_chooser);
    user.choose("blue");
    user.ok();
    user.ok();
    consult_by_clicking_the_blue_half();

    user.menu("Pictures/Pack Pictures Database");
    EXPECT_THAT(user.ok(), HasSubstr("The Pictures Database is packed"));
    // With the bitmap gone and the program started anew, the picture and its hotspot can come only
    // from the packed database.
    std::filesystem::remove(file);
    start("paint/paint.kbt");
    consult_by_clicking_the_blue_half();
}

TEST_F(pictures, an_editor_inserts_their_names_as_the_database_lists_them) {
    const std::string file = dir.write("any.bmp", make_bitmap({10, 10}, red));
    start(dir.write("art/art.kbt", "#s\nsection start exit"));
    user.menu("Pictures/Pictures Database");
    user.press("Yes");
    for (const char* name : {"Tree", "House"}) {
        user.press("Import...");
        user.choose_file(file);
        // One file is imported twice, and the typed name is what tells the two pictures apart.
        user.type(name);
        user.ok();
    }
    user.ok();

    user.menu("Title/New Title");
    user.type("()");
    // The cursor moves between the parentheses, so the inserted name shows where it lands.
    user.key("Left");
    user.menu("Edit/Insert/Picture Name");
    // "Tree" was imported first, yet the list is in lower case and in alphabetical order. Its
    // first entry is the one that OK inserts.
    EXPECT_THAT(user.items(), testing::ElementsAre("house", "tree"));
    EXPECT_THAT(user.ok(), HasSubstr("Select a picture name to insert"));
    EXPECT_EQ(user.child_text(), "(house)");
}

} // namespace
} // namespace zolt::test
