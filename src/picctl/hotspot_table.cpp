/*
 * Keeps the hotspots of each picture in a vector and translates between places in the control and
 * places in the picture. A dragged rectangle is stored both in pixels and in fractions, and
 * `area_in` later picks one of them by the hotspot's scale. Outlines and hits both rely on
 * `area_in`, and both pass over hotspots made under another scale than the frame's. The order
 * within a vector decides which hotspot is hit, so changes must respect it.
 */
#include "picctl/hotspot_table.h"

#include <algorithm>

namespace zolt {

rct hotspot::area_in(const picture_frame& frame) const {
    const bool fitted = scale == picture_scale::fit;
    // With a frame that begins at 10 and is 200 wide, a fraction of 0.25 gives 10 + 50 = 60;
    // without fitting, 50 pixels give 60 too.
    const auto x = [&](int pixels, double fraction) {
        return frame.area.left + nearest_pixel(fitted ? fraction * frame.area.width() : pixels);
    };
    const auto y = [&](int pixels, double fraction) {
        return frame.area.top + nearest_pixel(fitted ? fraction * frame.area.height() : pixels);
    };
    return {x(rectangle.left, scaled.left), y(rectangle.top, scaled.top),
            x(rectangle.right, scaled.right), y(rectangle.bottom, scaled.bottom)};
}

const std::vector<hotspot>& hotspot_table::each_hotspot(std::string_view picture) const {
    // Lets an unknown picture yield a reference without adding an entry to the map.
    static const std::vector<hotspot> none;
    const auto entry = by_key_.find(picture_key(picture));
    return entry == by_key_.end() ? none : entry->second;
}

const hotspot* hotspot_table::find_hotspot(std::string_view picture, int id) const {
    const auto& spots = each_hotspot(picture);
    const auto found = std::ranges::find(spots, id, &hotspot::id);
    return found == spots.end() ? nullptr : &*found;
}

const hotspot* hotspot_table::hotspot_under_point(std::string_view picture,
                                                  const picture_frame& frame, pnt point) const {
    for (const hotspot& spot : each_hotspot(picture)) {
        const rct area = spot.area_in(frame);
        if (spot.scale == frame.scale && area.left <= point.x && point.x <= area.right &&
            area.top <= point.y && point.y <= area.bottom)
            return &spot;
    }
    return nullptr;
}

std::vector<rct> hotspot_table::outlines(std::string_view picture,
                                         const picture_frame& frame) const {
    std::vector<rct> areas;
    for (const hotspot& spot : each_hotspot(picture))
        if (spot.scale == frame.scale && spot.visibility == hotspot_visibility::visible)
            areas.push_back(spot.area_in(frame));
    return areas;
}

const hotspot* hotspot_table::new_hotspot_from_drag(std::string_view picture,
                                                    const picture_frame& frame, const rct& band) {
    // Held as doubles so that the divisions below keep their fractions: 50 / 200 must give 0.25,
    // not 0.
    const double width = frame.area.width();
    const double height = frame.area.height();
    if (width <= 0 || height <= 0)
        return nullptr;

    // Sorts the corners and counts from the frame. A drag from (110, 60) to (60, 20) in a frame at
    // (10, 10) gives left 50, top 10, right 100, bottom 50.
    const rct place{std::min(band.left, band.right) - frame.area.left,
                    std::min(band.top, band.bottom) - frame.area.top,
                    std::max(band.left, band.right) - frame.area.left,
                    std::max(band.top, band.bottom) - frame.area.top};
    // Gaps are filled: with 0, 1 and 3 in use the new id is 2.
    int id = 0;
    while (find_hotspot(picture, id))
        ++id;
    return &add_hotspot({.picture = std::string(picture),
                         .id = id,
                         .rectangle = place,
                         .scaled = {place.left / width, place.top / height, place.right / width,
                                    place.bottom / height},
                         .scale = frame.scale});
}

const hotspot& hotspot_table::add_hotspot(hotspot spot) {
    // The key is set first, as the steps below find the vector by it. Removing before appending
    // keeps the id unique and puts the hotspot last.
    spot.picture = picture_key(spot.picture);
    remove_hotspot(spot.picture, spot.id);
    auto& spots = by_key_[spot.picture];
    return spots.emplace_back(std::move(spot));
}

void hotspot_table::remove_hotspot(std::string_view picture, int id) {
    // May leave an empty vector for a picture without hotspots, which `differences` treats like no
    // entry.
    std::erase_if(by_key_[picture_key(picture)],
                  [&](const hotspot& spot) { return spot.id == id; });
}

void hotspot_table::delete_picture_hotspots(std::string_view picture) {
    by_key_.erase(picture_key(picture));
}

void hotspot_table::set_all_hotspots(std::string_view picture, hotspot_visibility visibility) {
    auto& spots = by_key_[picture_key(picture)];
    // Puts the hotspots that will change behind the others, as if each had been edited in turn.
    // Hiding all of visible a, invisible b and visible c gives b, a, c. It must precede the loop,
    // after which they no longer differ.
    std::stable_partition(spots.begin(), spots.end(),
                          [&](const hotspot& spot) { return spot.visibility == visibility; });
    for (hotspot& spot : spots)
        spot.visibility = visibility;
}

std::vector<std::string> hotspot_table::differences(const hotspot_table& other) const {
    std::vector<std::string> keys;
    // The vectors are compared in order, so the same hotspots in another order count as a
    // difference.
    for (const auto& [key, spots] : by_key_)
        if (spots != other.each_hotspot(key))
            keys.push_back(key);
    // Adds the keys that only the other table has; those in both were compared above.
    for (const auto& [key, spots] : other.by_key_)
        if (!spots.empty() && !by_key_.contains(key))
            keys.push_back(key);
    return keys;
}

} // namespace zolt
