/*
 * Checks the geometry of pictures and the table of their hotspots. A frame gives the area a
 * picture covers; hotspots are made from a drag in one frame and then outlined and hit in others,
 * which shows that their place belongs to the picture and not to the screen. The last test follows
 * the order and the ids of hotspots that overlap.
 */
#include "picctl/hotspot_table.h"
#include "support/test_pictures.h"

#include <gmock/gmock.h>

namespace zolt::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ids start at 0, so -1 is free to mean that nothing was hit. The name is in mixed case to show
// that case doesn't matter.
int id_at(const hotspot_table& table, const picture_frame& frame, pnt point) {
    const hotspot* spot = table.hotspot_under_point("House", frame, point);
    return spot ? spot->id : -1;
}

// The tighter side decides and the other is rounded: 30 by 10 in 100 by 50 gives a height of 33.3,
// so 33, and 3 by 2 in 100 by 5 a width of 7.5, so 8. A side never shrinks below 1 unless the
// picture is empty.
TEST(picture_geometry, a_fitted_picture_stays_inside_its_frame) {
    EXPECT_EQ(fit_in_frame({100, 50}, {30, 10}), (wl_size{100, 33}));
    EXPECT_EQ(fit_in_frame({100, 50}, {200, 50}), (wl_size{100, 25}));
    EXPECT_EQ(fit_in_frame({100, 5}, {3, 2}), (wl_size{8, 5}));
    EXPECT_EQ(fit_in_frame({100, 100}, {1000, 1}), (wl_size{100, 1}));
    EXPECT_EQ(fit_in_frame({100, 50}, {0, 10}), wl_size{});
}

TEST(hotspots, keep_their_place_on_the_picture_at_any_size_and_origin) {
    const auto bitmap = wl_picture::decode(wl_picture_kind::bitmap, make_bitmap({40, 20}));
    shown_picture shown = new_picture(bitmap.value(), {100, 100});
    shown.origin = {10, 5};
    const picture_frame drawn_in = shown.frame_in({100, 100});
    // A picture of 40 by 20 fits 100 by 100 as 100 by 50, moved by the origin.
    ASSERT_EQ(drawn_in.area, (rct{10, 5, 110, 55}));

    hotspot_table table;
    // The drag runs from the lower right to the upper left; the outline comes back with its
    // corners in order.
    table.new_hotspot_from_drag("house", drawn_in, {60, 30, 20, 10});
    EXPECT_THAT(table.outlines("HOUSE", drawn_in), ElementsAre(rct{20, 10, 60, 30}));
    // The right and bottom edges still belong to the hotspot; one pixel further is outside.
    EXPECT_EQ(id_at(table, drawn_in, {60, 30}), 0);
    EXPECT_EQ(id_at(table, drawn_in, {61, 30}), -1);

    shown.origin = {};
    // The picture is now 200 by 100, twice as large, and starts at 0. The hotspot's 10, 5, 50, 25
    // within the picture doubles as well.
    EXPECT_THAT(table.outlines("house", shown.frame_in({200, 400})),
                ElementsAre(rct{20, 10, 100, 50}));

    shown.scale = picture_scale::keep;
    const picture_frame kept = shown.frame_in({100, 100});
    ASSERT_EQ(kept.area, (rct{0, 0, 40, 20}));
    // A hotspot made on a fitted picture doesn't show or react when the picture keeps its size.
    EXPECT_THAT(table.outlines("house", kept), IsEmpty());
    EXPECT_EQ(id_at(table, kept, {15, 10}), -1);

    table.new_hotspot_from_drag("house", kept, {1, 2, 30, 12});
    shown.origin = {5, 7};
    // At its own size the picture is just moved, so 1, 2, 30, 12 shifts by 5 and 7.
    EXPECT_THAT(table.outlines("house", shown.frame_in({500, 500})),
                ElementsAre(rct{6, 9, 35, 19}));
    // A frame without an area gives no hotspot.
    EXPECT_EQ(table.new_hotspot_from_drag("house", {}, {1, 2, 30, 12}), nullptr);
}

TEST(hotspots, the_first_is_hit_visible_or_not_and_an_edited_one_goes_last) {
    const picture_frame frame{{0, 0, 100, 100}};
    const rct band{10, 10, 50, 50};
    hotspot_table table;
    for (int id = 0; id < 3; ++id)
        EXPECT_EQ(table.new_hotspot_from_drag("house", frame, band)->id, id);
    EXPECT_EQ(id_at(table, frame, {20, 20}), 0);

    hotspot edited = *table.find_hotspot("house", 0);
    edited.visibility = hotspot_visibility::invisible;
    // Adding a hotspot whose id exists replaces it and puts it at the end, so 1 is now found
    // first.
    table.add_hotspot(edited);
    EXPECT_EQ(id_at(table, frame, {20, 20}), 1);

    table.set_all_hotspots("house", hotspot_visibility::invisible);
    // Invisible hotspots have no outline but can still be hit.
    EXPECT_THAT(table.outlines("house", frame), IsEmpty());
    EXPECT_EQ(id_at(table, frame, {20, 20}), 0);

    table.remove_hotspot("house", 1);
    // The id that was set free is given out again, although 2 is in use.
    EXPECT_EQ(table.new_hotspot_from_drag("house", frame, band)->id, 1);
}

} // namespace
} // namespace zolt::test
