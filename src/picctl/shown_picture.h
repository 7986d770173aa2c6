#pragma once

#include "platform/wl/picture.h"

#include <string>
#include <string_view>

namespace zolt {

/// What a picture and its hotspots are stored, listed and found under: the first 20 characters of
/// its name in lower case, without blanks around them.
std::string picture_key(std::string_view name);

enum class picture_scale { keep, fit };

/// Where a control draws its picture, and by which scale. Hotspots are placed against it.
struct picture_frame {
    rct area;
    picture_scale scale = picture_scale::fit;
};

/// A picture as a control shows it.
struct shown_picture {
    wl_picture picture;

    /// Its size under Keep Scale.
    wl_size extent;

    picture_scale scale = picture_scale::fit;

    /// The point of the control at which its top left corner is drawn.
    pnt origin;

    /// Fit in Frame keeps the proportions of a bitmap, and gives a metafile the whole client size.
    picture_frame frame_in(wl_size client) const;
};

/// A picture that has just been brought into a control, from a file or the clipboard. A metafile
/// takes the control's client size for its extent.
shown_picture new_picture(const wl_picture& picture, wl_size client);

/// The largest size of the picture's proportions that the frame holds.
wl_size fit_in_frame(wl_size frame, wl_size picture);

/// The nearest whole number, halves upward, within bounds that keep sums of coordinates from
/// overflowing whatever a damaged database holds.
int nearest_pixel(double value);

} // namespace zolt
