/*
 * Shows the title of the knowledge base and, if asked to, records it in the dialog log first. The
 * stored title is parsed anew at each call, and the outcome picks the picture route or the text
 * route.
 */
#include "explain/title_display.h"

#include "dialogs/dialog_id.h"
#include "picctl/picture_control.h"

namespace zolt {
namespace {

// Each call takes the next token off `title`, which is this function's own view. `* logo *` gives
// "logo", whatever follows the second star; `* logo` lacks that star and is shown as text.
std::optional<std::string> picture_named_by(std::string_view title) {
    if (rt_str_next_token(title) != "*")
        return std::nullopt;
    const std::string name(rt_str_next_token(title));
    return rt_str_next_token(title) == "*" ? std::optional(name) : std::nullopt;
}

} // namespace

void title_display::show_title(title_mode mode) const {
    const std::optional<std::string>& title = desk_.kb.title;
    if (!title)
        return;
    if (const auto picture = picture_named_by(*title)) {
        if (mode == title_mode::log)
            log_.log_title_picture(*picture);
        show_picture_dialog(pictures_, *picture);
    } else {
        if (mode == title_mode::log)
            log_.log_title_text(*title);
        show_title_text(*title);
    }
}

void title_display::show_title_text(std::string_view title) const {
    enum class control { text = 136 };
    const tp_valuedlg dialog(dialog_id::title_text);
    wl_put_window_font(dialog.control(control::text), desk_.fonts.font(font_use::main));
    wl_center_lines(dialog.control(control::text));
    dialog.set_text(control::text, title);
    dialog.run();
}

} // namespace zolt
