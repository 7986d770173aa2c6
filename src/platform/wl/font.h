#pragma once

#include <string>

namespace zolt {

/// A font, described in a way that only the window layer understands. It can be stored.
struct wl_font {
    std::string description;
    bool operator==(const wl_font&) const = default;
};

/// The fixed-pitch font.
wl_font wl_make_font(int points);

} // namespace zolt
