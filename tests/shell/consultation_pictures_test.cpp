/*
 * Follows pictures from the picture database into questions and advice, and recognizes them by the
 * colour of single pixels. The fixture fills the database before it starts the program; the tests
 * then define a knowledge base, begin a consultation and work its dialogs.
 */
#include "picctl/picture_control.h"
#include "shell/consultation_test.h"
#include "support/test_pictures.h"

namespace zolt::test {
namespace {

using testing::HasSubstr;

constexpr wl_id picture = picture_control::ctl_picture;
constexpr wl_id advice_area{182};

/// "bike" is red and keeps its scale; its hotspots lie in a row, 20 pixels apart. "tall" is blue.
struct consultation_pictures_test : consultation_test {
    // Storing comes first and the database is shut down before start(), so the program opens
    // finished contents.
    void SetUp() override {
        test_store store;
        pictures_db pictures(store.store());
        pictures.set_pictures_dir("");
        ASSERT_TRUE(pictures.create_pictures_db());
        store_picture(pictures, "bike", {100, 60}, red);
        store_picture(pictures, "tall", {100, 1500}, blue);
        int id = 0;
        for (const hotval& binding : std::vector<hotval>{
                 {"part", "saddle"}, {"other", "wheel"}, {"part", "bell"}, {"broken", "true"}}) {
            // The position uses the number before it is increased and the id uses it after: the
            // first hotspot has left 0 and id 1, the fourth left 60 and id 4. Each is 15 wide,
            // which leaves gaps of 5.
            const int left = 20 * id++;
            pictures.hotspots().add_hotspot({.picture = "bike",
                                             .id = id,
                                             .rectangle = {left, 0, left + 15, 15},
                                             .binding = binding,
                                             .scale = picture_scale::keep});
        }
        pictures.pictures_shutdown();
        start();
    }

    static void store_picture(pictures_db& pictures, const char* name, wl_size size,
                              wl_color color) {
        const auto bitmap = wl_picture::decode(wl_picture_kind::bitmap, make_bitmap(size, color));
        ASSERT_TRUE(pictures.store_picture(name, {bitmap.value(), size, picture_scale::keep}));
    }

    // A drag that ends where it began is a click. Index 3 clicks at x 65, inside the range from 60
    // to 75.
    void click_hotspot(int index) { user.drag(picture, {20 * index + 5, 5}, {20 * index + 5, 5}); }
};

TEST_F(consultation_pictures_test, every_kind_of_question_shows_its_picture) {
    define(R"(
section start
if broken and age > 1 advice 'Mend ' part
parameter broken type boolean picture 'Bike'
parameter age type number picture 'bike'
parameter part type category options wheel - 'a wheel' saddle - 'the saddle'. picture 'BIKE'
)");
    begin();
    // This point lies below the hotspots and inside the 100 by 60 picture, whose name is found in
    // any mix of case.
    EXPECT_EQ(user.color_at(picture, {50, 40}), red);
    click_hotspot(3);
    user.press("Zoom");
    EXPECT_TRUE(user.modal_dialog_open());
    EXPECT_EQ(user.color_at(picture, {50, 40}), red);
    // The first OK closes the zoomed picture, the second answers the question.
    user.press("OK");
    user.press("OK");

    EXPECT_EQ(user.color_at(picture, {50, 40}), red);
    user.type("3");
    user.press("OK");

    // Only a hotspot for an option of this parameter selects, and none answers.
    click_hotspot(0);
    click_hotspot(1);
    click_hotspot(2);
    // Wheel is an option but is bound to another parameter, and bell is no option at all, so the
    // first click stands.
    EXPECT_EQ(user.selected_item(), "the saddle");
    user.press("OK");
    EXPECT_EQ(user.ok(), "Advice: Mend the saddle");
}

TEST_F(consultation_pictures_test, a_missing_picture_hinders_neither_question_nor_advice) {
    define("section start if sure advice picture 'lost'\n"
           "parameter sure type boolean picture 'lost'");
    begin();
    user.press("OK");
    EXPECT_EQ(user.ok(), "Advice: ");
}

TEST_F(consultation_pictures_test, advice_shows_its_pictures_in_order_and_scrolls_to_the_last) {
    define("section start\n"
           "if 1 < 2 advice 'pick this' picture 'tall' 'or this' picture 'bike'\n"
           "advice 'pick the red one'");
    begin();
    EXPECT_EQ(user.color_at(advice_area, {50, 200}), blue);
    // The blue picture is 1500 pixels high, so the red one comes into view only after paging.
    for (int pages = 0; pages < 10; ++pages)
        user.key("PgDown");
    std::vector<wl_color> stripes;
    for (int y = 0; y < wl_visible_size(user.control(advice_area)).height; y += 10) {
        const wl_color color = user.color_at(advice_area, {103, y});
        // Text and background are skipped and repeats merged: blue, blue, white, red gives blue,
        // red.
        if ((color == red || color == blue) && (stripes.empty() || stripes.back() != color))
            stripes.push_back(color);
    }
    EXPECT_THAT(stripes, testing::ElementsAre(blue, red));

    user.press("Why");
    EXPECT_THAT(user.ok(), HasSubstr("1<2"));
    user.press("Stop");
    EXPECT_EQ(user.dialog(), "");
    user.menu("Consult/Continue Consultation");
    // Continuing shows the stopped advice again, and Return moves on to the next.
    user.key("Return");
    EXPECT_EQ(user.ok(), "Advice: pick the red one");
}

} // namespace
} // namespace zolt::test
