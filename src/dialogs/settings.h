#pragma once

#include "platform/wl/font.h"

#include <memory>

namespace zolt {

enum class font_use { main, edit, list, tree };

/// The fonts that the user has chosen, kept between runs in the configuration directory.
class settings {
public:
    settings();
    ~settings();

    /// A file that is missing or damaged gives the default fonts, without a word.
    void load_settings();

    /// A failure is not reported either: it would only stand between the user and the exit.
    void save_settings() const;

    wl_font font(font_use use) const;
    void set_font(font_use use, const wl_font& font);

private:
    struct facts;
    std::unique_ptr<facts> facts_;
};

} // namespace zolt
