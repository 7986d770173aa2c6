/*
 * Works out the key of a picture and the pixels it covers. A frame starts at the rounded origin
 * and takes its size from the stored extent or, when fitting, from the client area.
 */
#include "picctl/shown_picture.h"

#include "platform/rt/text.h"
#include "store/strings.h"

#include <algorithm>
#include <cmath>

namespace zolt {
namespace {

// Knowledge bases may rely on it: they can name a picture by its whole name or as the list shows
// it.
constexpr std::size_t key_length = 20;

// Far beyond any screen or page.
constexpr double max_coordinate = 1 << 24;

} // namespace

std::string picture_key(std::string_view name) {
    // The second trim is needed because the cut after 20 characters may fall just behind a blank.
    return trim_blanks(rt_substr(rt_lower(trim_blanks(name)), 0, key_length));
}

picture_frame shown_picture::frame_in(wl_size client) const {
    wl_size size = extent;
    if (scale == picture_scale::fit)
        size = picture.kind() == wl_picture_kind::bitmap ? fit_in_frame(client, extent) : client;
    const int left = nearest_pixel(origin.x);
    const int top = nearest_pixel(origin.y);
    return {{left, top, left + nearest_pixel(size.width), top + nearest_pixel(size.height)}, scale};
}

shown_picture new_picture(const wl_picture& picture, wl_size client) {
    return {picture, picture.kind() == wl_picture_kind::bitmap ? picture.size() : client};
}

wl_size fit_in_frame(wl_size frame, wl_size picture) {
    if (std::min({frame.width, frame.height, picture.width, picture.height}) <= 0)
        return {};
    // The tighter side decides: a 400 by 100 picture in a 200 by 100 frame has ratios 0.5 and 1,
    // and becomes 200 by 50.
    const double ratio = std::min(static_cast<double>(frame.width) / picture.width,
                                  static_cast<double>(frame.height) / picture.height);
    // A very thin picture would otherwise round to nothing: 1000 by 1 in 100 by 100 gives a height
    // of 0.1, kept as 1.
    return {std::max(1, nearest_pixel(picture.width * ratio)),
            std::max(1, nearest_pixel(picture.height * ratio))};
}

int nearest_pixel(double value) {
    // The clamp comes before the cast, since converting a double outside the range of int is
    // undefined. 2.5 gives 3 and -2.5 gives -2.
    return static_cast<int>(std::clamp(std::floor(value + 0.5), -max_coordinate, max_coordinate));
}

} // namespace zolt
