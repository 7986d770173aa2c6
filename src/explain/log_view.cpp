/*
 * Lays out and paints the entries of a dialog log in a scrolling window. `tops_` holds the top of
 * each entry that has been laid out and, last, the height of them all; layout extends it and
 * painting searches it for the entries to draw. The width is an estimate that grows as wider
 * entries are measured, and scrolling is set again when it does. `use_font` has to come before any
 * layout, because every measure depends on the letter size.
 */
#include "explain/log_view.h"

#include "picctl/shown_picture.h"

namespace zolt {
namespace {

// A page step, and the most that a picture may take, in letters.
constexpr int page_letters = 10;

constexpr wl_color red{255, 0, 0};
constexpr wl_color green{0, 127, 0};
constexpr wl_color blue{0, 0, 255};
constexpr wl_color black{0, 0, 0};
constexpr wl_color white{255, 255, 255};

constexpr std::string_view label_kind = "key";

// A kind that is not in the table, such as one read from a file, gets the default style.
wl_text_style colouring(std::string_view kind) {
    static constexpr std::array<std::pair<std::string_view, wl_text_style>, 4> styles{{
        {label_kind, {red, blue}},
        {log_kind::question, {blue, white}},
        {log_kind::answer, {green, white}},
        {log_kind::advice, {black, white}},
    }};
    const auto* row = std::ranges::find(styles, kind, [](const auto& each) { return each.first; });
    return row == styles.end() ? wl_text_style{} : row->second;
}

} // namespace

void log_view::use_font(const wl_font& font) {
    wl_put_window_font(window_, font);
    letter_ = wl_text_extent(window_, "M");
    // All earlier measures were made in the old font. With a single 0 left in `tops_`, the layout
    // starts again from the first entry.
    tops_ = {0};
    max_line_ = 0;
    width_ = 0;
    relayout_log_window();
}

void log_view::relayout_log_window() {
    // `tops_` has one element more than there are entries laid out, so only new entries are
    // visited: after three it holds four, and work resumes at index 3. With letters 16 high, a
    // line and then a picture give 0, 16, 176.
    for (std::size_t index = tops_.size() - 1; index < entries_.size(); ++index) {
        const log_object& entry = entries_[index];
        tops_.push_back(tops_.back() + height_of(entry));

        // Measuring every line would take seconds in a long log. The longest is as a rule the
        // widest, and any other is measured when it comes into view.
        if (const auto* line = std::get_if<logged::strobject>(&entry)) {
            const std::size_t length = rt_length(line->text);
            if (length <= max_line_)
                continue;
            max_line_ = length;
        }
        widen_for(entry);
    }
    set_scrolling();
    wl_invalidate_window(window_);
}

void log_view::paint_log_window(const e_update& update) {
    const int width_before = width_;
    // The last top at or above the area belongs to the first entry to draw. With tops 0, 16, 176
    // and an area from 20, the search stops at 176 and the entry at 16 is taken. Raising a
    // negative top to 0 keeps the result past the first element, so the subtraction cannot go
    // below zero. An empty log has the single top 0, and the loop does not run.
    const auto below_top = std::ranges::upper_bound(tops_, std::max(0, update.area.top));
    for (auto index = static_cast<std::size_t>(below_top - tops_.begin()) - 1;
         index + 1 < tops_.size() && tops_[index] < update.area.bottom; ++index) {
        // Measured before the band is made, so that the band has room for the whole entry.
        widen_for(entries_[index]);
        const rct band{0, tops_[index], std::max(width_, update.area.right), tops_[index + 1]};
        draw_log_entry(update.canvas, entries_[index], band);
    }
    // Once after the loop is enough, however many entries turned out wider.
    if (width_ != width_before)
        set_scrolling();
}

log_view::labelled_line log_view::split_label(std::string_view text) const {
    // `rest` loses its first word here. When that word is no speaker's name, the untouched `text`
    // is returned instead, with an empty label. The results are views, so the caller must keep the
    // line alive.
    std::string_view rest = text;
    const std::string_view word = rt_str_next_token(rest);
    // Not through `msg_text`, whose notice of a missing key would come with every repaint.
    for (const msg_key speaker : {msg_key("sys_name"), msg_key("usr_name"), msg_key("adv_name")}) {
        if (!word.empty() && config_.txt1_text(speaker.name()) == word)
            return {word, rest};
    }
    return {{}, text};
}

int log_view::text_width(std::string_view text) const {
    return text.empty() ? 0 : wl_text_extent(window_, text).width;
}

// Empty lines part the paragraphs of an advice, but in a title they only fill its dialog.
int log_view::height_of(const log_object& entry) const {
    // An empty title line gets the same top as the entry after it and takes no room.
    if (const auto* line = std::get_if<logged::strobject>(&entry))
        return line->text.empty() && line->kind == log_kind::title ? 0 : letter_.height;
    // A picture takes the full band even when it is smaller: with letters 16 high, one of 40 still
    // occupies 160.
    return page_letters * letter_.height;
}

wl_size log_view::picture_size(const logged::picobject& entry) const {
    const int band = page_letters * letter_.height;
    // A picture that is low enough keeps its own size, whatever its width; only a taller one is
    // fitted to the band.
    if (entry.extent.height <= band)
        return entry.extent;
    return fit_in_frame({entry.extent.width, band}, entry.extent);
}

void log_view::widen_for(const log_object& entry) {
    if (const auto* line = std::get_if<logged::strobject>(&entry)) {
        const auto [label, rest] = split_label(line->text);
        width_ = std::max(width_, text_width(label) + text_width(rest));
    } else {
        width_ = std::max(width_, picture_size(std::get<logged::picobject>(entry)).width);
    }
}

void log_view::set_scrolling() const {
    // The log can be scrolled up until its last line has left the window.
    const int height = tops_.back() + wl_visible_size(window_).height;
    wl_set_scrolling(window_,
                     {.extent = {width_, height},
                      .line_step = letter_,
                      .page_step = {page_letters * letter_.width, page_letters * letter_.height}});
}

void log_view::draw_log_entry(wl_canvas& canvas, const log_object& entry, const rct& box) const {
    if (const auto* shown = std::get_if<logged::picobject>(&entry)) {
        const wl_size size = picture_size(*shown);
        // Without the picture its band stays blank, and the entries below keep their places.
        if (shown->picture)
            canvas.draw_picture({box.left, box.top, box.left + size.width, box.top + size.height},
                                *shown->picture);
        return;
    }
    const auto& line = std::get<logged::strobject>(entry);
    const auto [label, rest] = split_label(line.text);
    // An empty label has width 0, so an unlabelled line starts at the left edge.
    const int label_end = box.left + text_width(label);
    if (!label.empty())
        canvas.draw_text({box.left, box.top, label_end, box.bottom}, label, colouring(label_kind));
    canvas.draw_text({label_end, box.top, box.right, box.bottom}, rest, colouring(line.kind));
}

} // namespace zolt
