#pragma once

#include "driver/driver.h"

namespace zolt::test {

/// The user of a `driver` at the help viewer. The clicks come as from the desktop, so they are lost
/// when a modal dialog blocks the viewer.
class help_reader {
public:
    explicit help_reader(driver& user) : user_(user) {}

    /// The caption, ": " and the text of the topic; "" while the viewer is closed.
    std::string page() const;

    void press(std::string_view label);

    /// Clicks on the first place where the topic has these words.
    void follow(std::string_view words);

    bool shows_color(wl_color color) const;

private:
    driver& user_;
};

} // namespace zolt::test
