#pragma once

#include "picctl/shown_picture.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zolt {

/// The parameter and the option that a click on a hotspot stands for.
struct hotval {
    std::string parameter;
    std::string option;
    bool operator==(const hotval&) const = default;
};

/// A rectangle in fractions of a picture's width and height.
struct scalerect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const scalerect&) const = default;
};

/// An invisible hotspot has no outline, but answers clicks all the same.
enum class hotspot_visibility { visible, invisible };

struct hotspot {
    /// The key of its picture.
    std::string picture;

    /// Unique among the hotspots of that picture.
    int id = 0;

    hotspot_visibility visibility = hotspot_visibility::visible;

    /// Its place, counted from the picture's top left corner: the first holds under Keep Scale, the
    /// second under Fit in Frame.
    rct rectangle;
    scalerect scaled;

    hotval binding;

    /// It is drawn and hit only while the picture is shown by the scale under which it was made.
    picture_scale scale = picture_scale::fit;

    /// Where it lies in the control.
    rct area_in(const picture_frame& frame) const;

    bool operator==(const hotspot&) const = default;
};

/// The hotspots of all pictures of a database. A picture is given by any name that has its key.
///
/// Of hotspots that overlap the first is hit, and one that is added or edited becomes the last.
/// What is returned by pointer or reference lasts until the next change.
class hotspot_table {
public:
    const std::vector<hotspot>& each_hotspot(std::string_view picture) const;

    /// Null when there is none.
    const hotspot* find_hotspot(std::string_view picture, int id) const;

    /// The hotspot at a point of the control, edges included; null when there is none.
    const hotspot* hotspot_under_point(std::string_view picture, const picture_frame& frame,
                                       pnt point) const;

    /// The rectangles of the control around which outlines are to be drawn.
    std::vector<rct> outlines(std::string_view picture, const picture_frame& frame) const;

    /// Adds a visible hotspot without a binding, from a rectangle dragged out in the control in any
    /// direction, under the smallest free id. Null, and nothing is added, when the frame is empty.
    const hotspot* new_hotspot_from_drag(std::string_view picture, const picture_frame& frame,
                                         const rct& band);

    /// Takes the place of the hotspot with the same picture and id, if there is one. To edit a
    /// hotspot, change a copy and add that.
    const hotspot& add_hotspot(hotspot spot);

    void remove_hotspot(std::string_view picture, int id);
    void delete_picture_hotspots(std::string_view picture);
    void set_all_hotspots(std::string_view picture, hotspot_visibility visibility);

    /// The keys of the pictures whose hotspots are not the same in the two tables.
    std::vector<std::string> differences(const hotspot_table& other) const;

private:
    std::unordered_map<std::string, std::vector<hotspot>> by_key_;
};

} // namespace zolt
