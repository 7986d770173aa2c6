#pragma once

#include "explain/log_object.h"
#include "platform/wl/canvas.h"
#include "store/config_facts.h"

#include <vector>

namespace zolt {

/// Lays out and paints the entries of a dialog log. Neither a new entry nor a repaint costs more in
/// a long log than in a short one.
class log_view {
public:
    /// The entries must outlive the view, and only ever grow at their end.
    log_view(wl_window window, const config_facts& config, const std::vector<log_object>& entries)
        : window_(window), config_(config), entries_(entries) {}

    /// Lays all entries out anew.
    void use_font(const wl_font& font);

    /// Lays out the entries that were added since the last call, and has the window painted.
    void relayout_log_window();

    void paint_log_window(const e_update& update);

private:
    /// A line as its speaker's name, which may be empty, and what follows it.
    struct labelled_line {
        std::string_view label;
        std::string_view rest;
    };

    labelled_line split_label(std::string_view text) const;
    int text_width(std::string_view text) const;
    int height_of(const log_object& entry) const;
    wl_size picture_size(const logged::picobject& entry) const;
    void widen_for(const log_object& entry);
    void set_scrolling() const;
    void draw_log_entry(wl_canvas& canvas, const log_object& entry, const rct& box) const;

    wl_window window_;
    const config_facts& config_;
    const std::vector<log_object>& entries_;

    /// Of the letter "M".
    wl_size letter_;

    /// Where each entry's band begins, and after them where the last one ends.
    std::vector<int> tops_{0};

    /// The length of the longest text, and the width of the widest entry that was measured.
    std::size_t max_line_ = 0;
    int width_ = 0;
};

} // namespace zolt
