/*
 * Drives the picture menu and its dialog as a user would, and checks the pixels on the canvas, the
 * message boxes and what the database holds. A test fills `pictures` through `add`, brings up the
 * dialog with `open`, and then acts through `user` while the dialog stays up. The menu works on
 * the same `pictures` object, so changes made in the dialog can be read from it. Hotspots are
 * instead read back through a second database object, after the dialog has closed. Canvas points
 * are pixels of the control, while stored hotspot rectangles are relative to the picture.
 */
#include "dialogs/workspace_test.h"
#include "picctl/picture_control.h"
#include "picctl/pictures_menu.h"
#include "support/kb_text.h"
#include "support/test_pictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace zolt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr wl_id canvas = picture_control::ctl_picture;
constexpr wl_id parameter_field{104};
constexpr wl_id option_field{105};
constexpr wl_id parameter_chooser{106};
constexpr wl_id option_chooser{107};
constexpr wl_id invisible_button{110};
constexpr wl_id name_field{116};
constexpr wl_id origin_y_bar{119};
constexpr wl_id origin_x_bar{120};
constexpr wl_id origin_x_label{123};
constexpr wl_id paste_button{128};

constexpr wl_color white{255, 255, 255};
// A hotspot's frame inverts the pixels under it, so on a red picture it shows as 255 - 255, 255 -
// 0, 255 - 0.
constexpr wl_color inverted_red{0, 255, 255};

// The side of 100 matters to tests that keep the scale: with an origin of 37 the picture covers
// columns 37 to 136.
wl_picture square(wl_color color) {
    return wl_picture::decode(wl_picture_kind::bitmap, make_bitmap({100, 100}, color)).value();
}

void copy_to_clipboard(const wl_picture& picture) {
    QGuiApplication::clipboard()->setImage(QImage::fromData(QByteArrayView(picture.bytes())));
}

struct pictures_dialog : workspace_test {
    // Must stay declared before `menu`, which is constructed from it.
    pictures_db pictures{store()};
    pictures_menu menu{store(), pictures};

    // The knowledge base counts as saved because its name is not the untitled one; no such file
    // has to exist.
    pictures_dialog() {
        kb.curfname = dir.path("a.kb");
        pictures.set_pictures_dir(dir.path(""));
    }

    // A failed assertion leaves just this helper, and the test goes on. Calling it again keeps the
    // pictures added earlier.
    void add(std::string_view name, wl_color color) {
        ASSERT_TRUE(pictures.create_pictures_db());
        ASSERT_TRUE(pictures.store_picture(name, new_picture(square(color), {})));
    }

    // Returns while the dialog is still up, so the caller can go on to press its buttons.
    void open() {
        user.run([this] { menu.edit_pictures(); });
    }

    // When the name is already taken, a question is left open that the caller has to answer.
    void import(std::string_view file, std::string_view name) {
        user.press("Import...");
        user.choose_file(dir.path(file));
        user.type(name);
        user.ok();
    }

    // A drag of no length is too short to make a hotspot, so it selects or triggers the one under
    // the point.
    void click(pnt point) { user.drag(canvas, point, point); }
    wl_color shown_at(pnt point) const { return user.color_at(canvas, point); }

    /// What the next run of the program would find.
    std::vector<hotspot> hotspots_in_file(std::string_view name) {
        // A fresh object knows nothing of what the dialog's own database object holds in memory,
        // so a hotspot that was never written is missed here.
        pictures_db other(store());
        other.set_pictures_dir(dir.path(""));
        return other.hotspots().each_hotspot(name);
    }
};

TEST_F(pictures_dialog, needs_a_saved_knowledge_base_and_offers_to_create_the_database) {
    kb.curfname = "Untitled.kb";
    open();
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("Please save the untitled knowledge base.")));

    kb.curfname = "a.kb";
    open();
    EXPECT_THAT(user.dialog(), HasSubstr("Do you want to create it ?"));
    user.press("No");
    EXPECT_EQ(user.dialog(), "");
    // Answering No must not leave an empty database file behind.
    EXPECT_THAT(dir.entries(), IsEmpty());

    open();
    user.press("Yes");
    // With no picture in the database each button must do nothing. The second Delete is pressed on
    // the Hotspots page, where it is meant for a hotspot and not for a picture.
    for (const char* label : {"Delete", "Zoom", "Attributes", "Hotspots", "Delete"})
        user.press(label);
    user.drag(canvas, {10, 10}, {50, 50});
    user.press("Attributes");
    // `ok` gives back the text of the dialog it closes, which shows that the main dialog was still
    // in front after all those buttons.
    EXPECT_THAT(user.ok(), HasSubstr("Pictures Database"));
    EXPECT_THAT(boxes, IsEmpty());
    EXPECT_THAT(pictures.picture_names(), IsEmpty());
}

TEST_F(pictures_dialog, only_a_pack_that_worked_is_announced) {
    add("house", red);
    user.run([this] { menu.pack_pictures(); });
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("The Pictures Database is packed")));

    // The database is shut down before its file is overwritten, and setting the directory again
    // makes it meet the damaged file.
    pictures.pictures_shutdown();
    dir.write("pictures.dba", "not a database at all");
    pictures.set_pictures_dir(dir.path(""));
    user.run([this] { menu.pack_pictures(); });
    open();
    // `take_boxes` emptied the list above, so these three are all from the damaged file, and none
    // of them claims that it was packed.
    EXPECT_THAT(boxes, AllOf(testing::SizeIs(3), Each(HasSubstr("Can't open the picture"))));
}

TEST_F(pictures_dialog, imports_under_one_key_and_asks_before_replacing) {
    add("barn", green);
    dir.write("art/My.House.BMP", make_bitmap({30, 10}, red));
    dir.write("art/sea.wmf", make_metafile({40, 20}, blue));
    dir.write("art/broken.bmp", "BM");
    open();
    EXPECT_EQ(shown_at({5, 5}), green);

    import("art/My.House.BMP", "");
    // Typing nothing accepts the suggested name, which is the file name in lower case without its
    // last extension: My.House.BMP gives my.house.
    EXPECT_EQ(user.selected_item(), "my.house");
    import("art/My.House.BMP", "House");
    EXPECT_EQ(user.selected_item(), "house");
    EXPECT_EQ(shown_at({5, 5}), red);

    import("art/sea.wmf", "HOUSE");
    // Names are compared in lower case, so HOUSE meets the stored house.
    EXPECT_THAT(user.dialog(), HasSubstr("house exists"));
    user.press("No");
    EXPECT_EQ(shown_at({5, 5}), red);
    import("art/sea.wmf", "HOUSE");
    user.press("Yes");
    EXPECT_EQ(shown_at({50, 50}), blue);

    user.press("Import...");
    user.choose_file("broken.bmp"); // In the directory of the last import.
    user.ok();
    EXPECT_THAT(take_boxes(), Contains(HasSubstr("Unable load picture from")));
    // The broken file has added no entry, and the one replaced under HOUSE is still a single
    // house.
    EXPECT_THAT(user.items(), ElementsAre("barn", "house", "my.house"));
    user.choose("barn");
    EXPECT_EQ(shown_at({5, 5}), green);
    user.ok();
}

TEST_F(pictures_dialog, pastes_zooms_and_deletes_down_to_an_empty_control) {
    add("barn", green);
    copy_to_clipboard(square(red));
    open();
    ASSERT_TRUE(user.enabled(paste_button));
    user.press("Paste...");
    user.type("Clip");
    user.ok();
    EXPECT_EQ(user.selected_item(), "clip");

    // Taken before zooming, as the same control is measured again afterwards. Row `small.height`
    // is the first one below the old control, so red there means that the picture grew with it.
    const wl_size small = wl_visible_size(user.control(canvas));
    user.press("Zoom");
    EXPECT_GT(wl_visible_size(user.control(canvas)).height, small.height);
    EXPECT_EQ(shown_at({5, small.height}), red);
    user.ok();

    user.press("Delete");
    EXPECT_THAT(user.dialog(), HasSubstr("Delete clip ?"));
    user.press("Yes");
    // Once clip is gone the remaining picture is shown without being chosen.
    EXPECT_EQ(shown_at({5, 5}), green);
    user.press("Delete");
    user.press("Yes");
    EXPECT_THAT(user.items(), IsEmpty());
    EXPECT_EQ(shown_at({5, 5}), white);
    user.ok();
}

TEST_F(pictures_dialog, paste_stores_nothing_when_the_picture_has_left_the_clipboard) {
    add("barn", green);
    copy_to_clipboard(square(red));
    open();
    // The clipboard changes while the dialog is up, so Paste can still be pressed although there
    // is nothing left to paste.
    QGuiApplication::clipboard()->setText("no picture");
    user.press("Paste...");
    // The name of an existing picture is used so that a wrongly stored paste would show as a lost
    // green picture.
    user.type("barn");
    user.ok();
    EXPECT_THAT(user.items(), ElementsAre("barn"));
    EXPECT_EQ(shown_at({5, 5}), green);
    user.ok();

    // The button's state is worked out afresh for a newly opened dialog.
    open();
    EXPECT_FALSE(user.enabled(paste_button));
    user.ok();
}

TEST_F(pictures_dialog, attributes_show_at_once_and_are_stored_by_ok_but_not_by_escape) {
    add("house", red);
    // The escaped round comes first: the second one finds X = 0 again, which proves that the 37
    // was thrown away.
    for (const bool confirmed : {false, true}) {
        open();
        user.press("Attributes");
        EXPECT_EQ(user.text(origin_x_label), "X = 0");
        user.press("Keep Scale");
        user.scroll(origin_x_bar, 37);
        user.scroll(origin_y_bar, 7);
        EXPECT_EQ(user.text(origin_x_label), "X = 37");
        // The kept scale makes the picture 100 wide, so an origin of 37 puts it on columns 37 to
        // 136, with blank control on both sides.
        EXPECT_EQ(shown_at({36, 7}), white);
        EXPECT_EQ(shown_at({37, 7}), red);
        EXPECT_EQ(shown_at({137, 7}), white);
        user.key(confirmed ? "Return" : "Esc");
    }
    const shown_picture stored = pictures.picture_for_control("house").value();
    EXPECT_EQ(stored.scale, picture_scale::keep);
    EXPECT_EQ(stored.origin, (pnt{37, 7}));
}

TEST_F(pictures_dialog, a_new_name_makes_a_copy_and_a_refused_one_restores_the_picture) {
    add("house", red);
    add("tree", green);
    open();
    // Pressing Database leaves the Attributes page, and that is what submits the changed name and
    // origin.
    const auto save_moved_as = [this](std::string_view name) {
        user.press("Attributes");
        user.scroll(origin_x_bar, 20);
        user.overtype(name_field, name);
        user.press("Database");
    };

    save_moved_as("");
    EXPECT_THAT(take_boxes(), ElementsAre("Error: The picture must has a name."));
    save_moved_as("Tree");
    EXPECT_THAT(user.dialog(), HasSubstr("tree exists"));
    user.press("No");
    // With the refused origin of 20 still in force, column 5 would be blank.
    EXPECT_EQ(shown_at({5, 5}), red);

    save_moved_as("Copy");
    EXPECT_EQ(user.text(name_field), "copy");
    EXPECT_THAT(user.items(), ElementsAre("copy", "house", "tree"));
    EXPECT_EQ(user.selected_item(), "copy");
    // The copy took the origin of 20 with it, while house below still starts at column 0.
    EXPECT_EQ(shown_at({5, 5}), white);
    user.choose("house");
    EXPECT_EQ(shown_at({5, 5}), red);
    user.ok();
}

TEST_F(pictures_dialog, only_a_drag_on_the_hotspots_page_makes_a_hotspot) {
    add("house", red);
    open();
    // This drag happens before the Hotspots page is chosen, and must add nothing to the list
    // checked at the end.
    user.drag(canvas, {10, 10}, {90, 90});
    user.press("Hotspots");
    // A movement of 5 in both directions is too small for a hotspot, while 6 in one direction, as
    // in the next drag, is enough.
    user.drag(canvas, {10, 10}, {15, 15});
    EXPECT_EQ(shown_at({12, 10}), red) << "the rubber band is gone";
    user.drag(canvas, {10, 10}, {16, 11});
    // Dragged from the lower right to the upper left, yet stored with its corners in order as 40,
    // 30, 80, 60.
    user.drag(canvas, {80, 60}, {40, 30});
    EXPECT_EQ(shown_at({50, 60}), inverted_red);
    EXPECT_EQ(user.hover(canvas, {50, 50}), wl_cursor::pointing_hand);
    EXPECT_EQ(user.hover(canvas, {81, 50}), wl_cursor::arrow);
    user.close_dialog();

    std::vector<rct> places;
    for (const hotspot& spot : hotspots_in_file("house"))
        places.push_back(spot.rectangle);
    EXPECT_THAT(places, ElementsAre(rct{10, 10, 16, 11}, rct{40, 30, 80, 60}));
}

TEST_F(pictures_dialog, a_hotspot_ends_at_the_edge_of_the_picture_in_sight) {
    // Fitted to the control, but moved right: the control is blank on the left of the picture,
    // and its right part is out of sight.
    add("house", red);
    ASSERT_TRUE(pictures.save_picture_attributes("house", "house", picture_scale::fit, {30, 0}));
    open();
    user.press("Hotspots");
    const wl_size client = wl_visible_size(user.control(canvas));
    // The picture is square, so fitting it makes both its sides equal to the shorter side of the
    // control.
    const int side = std::min(client.width, client.height);
    // Starts on the blank strip left of the picture and ends outside the control, so three edges
    // have to be cut back.
    user.drag(canvas, {10, 10}, {client.width + 50, client.height + 50});
    EXPECT_EQ(user.hover(canvas, {20, 20}), wl_cursor::arrow);
    EXPECT_EQ(user.hover(canvas, {30, 20}), wl_cursor::pointing_hand);
    user.close_dialog();

    const std::vector<hotspot> stored = hotspots_in_file("house");
    ASSERT_EQ(stored.size(), 1U);
    // The left edge is cut at canvas column 30, which is column 0 of the picture. In a control of
    // 200 by 200, for example, 170 columns of the picture are in sight, and the result is 0, 10,
    // 169, 199.
    EXPECT_EQ(stored[0].rectangle, (rct{0, 10, std::min(side, client.width - 30) - 1, side - 1}));
}

TEST_F(pictures_dialog, each_hotspot_keeps_the_binding_that_was_shown_for_it) {
    // The options are offered also when rules can give the value.
    define_all(*this, "parameter colour : 'Colour' type category options red - 'R', blue - 'B'.\n"
                      "rules blue if age > 1.\n"
                      "parameter age : 'Age' type number");
    add("house", red);
    open();
    user.press("Hotspots");
    user.drag(canvas, {10, 10}, {40, 40});
    user.drag(canvas, {50, 10}, {90, 40});

    click({20, 20});
    user.press(parameter_chooser);
    EXPECT_THAT(user.items(), ElementsAre("colour"));
    user.ok();
    user.press(option_chooser);
    user.choose("blue");
    EXPECT_EQ(user.ok(), "Choose an option for colour: ");

    // Selecting the other hotspot must clear the option just chosen for the first one.
    click({60, 20});
    EXPECT_EQ(user.text(option_field), "");
    // Blanks around a name are ignored, but its case is not. The name with blanks comes last and
    // stays in the field, and the message box below repeats it unchanged.
    for (const char* name : {"Colour", "age", "", " colour "}) {
        user.overtype(parameter_field, name);
        EXPECT_EQ(user.enabled(option_chooser), name[0] == ' ') << name;
    }
    user.overtype(option_field, "any");

    // Away from the Hotspots page a click reports the binding instead of selecting the hotspot for
    // editing.
    user.press("Database");
    click({20, 20});
    click({60, 20});
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("Parameter: colour\nOption: blue"),
                                          HasSubstr("Parameter:  colour \nOption: any")));
    user.ok();
}

TEST_F(pictures_dialog, hotspots_are_hidden_and_deleted) {
    add("house", red);
    open();
    user.press("Hotspots");
    EXPECT_FALSE(user.enabled(parameter_chooser));
    user.drag(canvas, {10, 10}, {40, 40});
    user.drag(canvas, {50, 10}, {90, 40});
    // The second hotspot was drawn last, so the first has to be selected before it can be hidden.
    click({20, 20});
    user.press("Invisible");
    // Both points lie on the upper edges of the frames: the hidden one has vanished and the other
    // is still drawn.
    EXPECT_EQ(shown_at({20, 10}), red);
    EXPECT_EQ(shown_at({60, 10}), inverted_red);
    user.press("Delete");

    click({60, 20});
    user.press("Set All to Invisible");
    EXPECT_TRUE(wl_is_checked(user.control(invisible_button)));
    user.overtype(parameter_field, "door");
    // Closes the dialog straight after typing, so the name in the field must be stored without
    // another hotspot being selected.
    user.ok();

    const std::vector<hotspot> stored = hotspots_in_file("house");
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].visibility, hotspot_visibility::invisible);
    EXPECT_EQ(stored[0].binding.parameter, "door");
}

TEST_F(pictures_dialog, zoom_and_a_moved_origin_leave_a_hotspot_on_its_part_of_the_picture) {
    add("house", red);
    ASSERT_TRUE(pictures.save_picture_attributes("house", "house", picture_scale::fit, {30, 0}));
    open();
    user.press("Hotspots");
    user.drag(canvas, {50, 10}, {90, 40});
    user.press("Zoom");
    // The hotspot belongs to the picture and not to the canvas, so in the larger control its
    // corner is no longer at this point.
    EXPECT_EQ(user.hover(canvas, {90, 40}), wl_cursor::arrow);
    user.ok();
    EXPECT_EQ(shown_at({50, 20}), inverted_red);

    user.press("Attributes");
    user.scroll(origin_x_bar, 0);
    // With an origin of 30 the left edge at canvas column 50 is column 20 of the picture, so
    // moving the origin to 0 brings it to column 20.
    EXPECT_EQ(shown_at({20, 20}), inverted_red);
    user.ok();
}

} // namespace
} // namespace zolt::test
