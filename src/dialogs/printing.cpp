#include "dialogs/printing.h"

#include "platform/rt/text.h"
#include "platform/wl/editor.h"
#include "platform/wl/printing.h"

#include <algorithm>
#include <cmath>

namespace zolt {
namespace {

constexpr int font_points = 10;

// Fifteen pixels of a screen with 96 to the inch.
constexpr double line_height_inches = 15.0 / 96;

// The header and the empty line below it.
constexpr int header_lines = 2;

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

struct page_layout {
    explicit page_layout(const wl_print_job& job) : margin(job.dots_per_inch() / 2) {
        const double exact_height = job.dots_per_inch() * line_height_inches;
        const wl_size page = job.page_size();
        line_height = rounded(exact_height);
        first_line = rounded(header_lines * exact_height + margin);
        // However small the page, it takes something, so that printing ends.
        lines = std::max(1, rounded((page.height - 2 * margin) / exact_height - header_lines));
        // A long line is broken half an inch from the right edge, as far in as it starts.
        columns = static_cast<std::size_t>(
            std::max(1.0, (page.width - 2 * margin) / std::max(1.0, job.text_width("M"))));
    }

    int margin;
    int line_height;
    int first_line;
    int lines;
    std::size_t columns;
};

std::string expand_tabs(std::string_view text, int tab_width) {
    std::string result;
    for (const char byte : text) {
        if (byte == '\t')
            result.append(static_cast<std::size_t>(tab_width), ' ');
        else
            result += byte;
    }
    return result;
}

// Takes a line off the text, or as many of its words as fit.
std::string_view take_line(std::string_view& text, std::size_t columns) {
    const std::string_view reach = rt_substr(text, 0, columns + 1);
    std::size_t end = reach.find('\n');
    if (end == std::string_view::npos && rt_length(reach) > columns)
        end = reach.rfind(' ');
    const bool at_separator = end != std::string_view::npos;
    const std::string_view line = at_separator ? text.substr(0, end) : rt_substr(text, 0, columns);
    text.remove_prefix(line.size() + (at_separator ? 1 : 0));
    return line;
}

// Gives the text that did not fit.
std::string_view print_page(wl_print_job& job, const page_layout& page, std::string_view header,
                            std::string_view text) {
    job.write_text_at({page.margin, page.margin}, header);
    for (int line = 0; line < page.lines && !text.empty(); ++line)
        job.write_text_at({page.margin, page.first_line + line * page.line_height},
                          take_line(text, page.columns));
    return text;
}

} // namespace

void print_text(std::string_view caption, std::string_view text, int tab_width) {
    const std::string expanded = expand_tabs(text, tab_width);
    wl_print(rt_format("Printing % ...", caption), [&](wl_print_job& job) {
        job.use_font(wl_make_font(font_points));
        const page_layout page(job);
        std::string_view rest = expanded;
        for (int number = 1; !rest.empty() && job.begin_page(); ++number)
            rest = print_page(job, page, rt_format("%  Page -%-", caption, number), rest);
    });
}

void print_window(wl_window editor) {
    print_text(wl_window_text(editor), wl_editor_text(editor), wl_editor_tab_width(editor));
}

} // namespace zolt
