/*
 * Writes both status fields and remembers the lasting text of the left one. Until one is set, the
 * `init_stat` message stands in for it.
 */
#include "dialogs/status_line.h"

#include "platform/wl/task_window.h"

namespace zolt {

void status_line::set_status_left(std::string text) {
    show_in_passing(text);
    menu_str_ = std::move(text);
}

void status_line::set_status_right(std::string_view text) {
    tp_toolbar_put_value(wl_status_field::right, text);
}

void status_line::show_in_passing(std::string_view text) {
    tp_toolbar_put_value(wl_status_field::left, text);
}

std::string status_line::get_status_left() const {
    return menu_str_ ? *menu_str_ : config_.msg_text("init_stat");
}

// Builds on the remembered text, not on one shown in passing, and the result is remembered in
// turn, so a second call adds the word again.
void status_line::status_cancelled() {
    set_status_left(rt_format("% %", get_status_left(), config_.msg_text("cancel")));
}

status_line::busy::busy(status_line& status, msg_key doing) : status_(status) {
    status_.set_status_left(status_.config_.msg_text(doing));
}

status_line::busy::~busy() {
    status_.set_status_left(status_.config_.msg_text("init_stat"));
}

} // namespace zolt
