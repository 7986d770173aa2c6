#pragma once

// The plain values of the window layer. No header of this folder names a Qt type; those that do are
// in qt/ and are for the layer itself.

#include <cstdint>
#include <type_traits>

namespace zolt {

struct pnt {
    int x = 0;
    int y = 0;
    bool operator==(const pnt&) const = default;
};

struct wl_size {
    int width = 0;
    int height = 0;
    bool operator==(const wl_size&) const = default;
};

/// In pixels; `right` and `bottom` lie just outside.
struct rct {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const rct&) const = default;
};

struct wl_color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const wl_color&) const = default;
};

/// A window, dialog or control. A handle is never reused, and using one whose window has gone
/// raises `rt_error`.
enum class wl_window : std::uint64_t { none };

/// The number of a menu command, dialog or control. The program keeps these in enumerations of its
/// own, any of which converts.
class wl_id {
public:
    template <class Id>
    requires std::is_enum_v<Id>
    constexpr wl_id(Id id) : number_(static_cast<int>(id)) {}
    constexpr explicit wl_id(int number) : number_(number) {}

    constexpr int number() const { return number_; }

    template <class Id>
    constexpr Id as() const {
        return static_cast<Id>(number_);
    }

    bool operator==(const wl_id&) const = default;

private:
    int number_;
};

} // namespace zolt
