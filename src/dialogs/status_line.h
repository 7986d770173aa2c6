#pragma once

#include "platform/wl/window.h"
#include "store/config_facts.h"

namespace zolt {

/// The two fields at the bottom of the task window.
class status_line {
public:
    explicit status_line(const config_facts& config) : config_(config) {}

    void set_status_left(std::string text);
    static void set_status_right(std::string_view text);

    /// Shows a text in the left field without it becoming the one that `get_status_left` gives.
    static void show_in_passing(std::string_view text);

    std::string get_status_left() const;

    /// Adds " cancelled" to the left field.
    void status_cancelled();

    /// Shows the wait cursor and "Reading" or "Writing" while it lives, and "Ready" afterwards.
    class [[nodiscard]] busy {
    public:
        busy(status_line& status, msg_key doing);
        ~busy();

    private:
        wait_cursor cursor_;
        status_line& status_;
    };

private:
    const config_facts& config_;
    std::optional<std::string> menu_str_;
};

} // namespace zolt
