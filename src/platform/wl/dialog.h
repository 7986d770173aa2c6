#pragma once

#include "platform/wl/window.h"

#include <optional>
#include <vector>

namespace zolt {

/// The buttons that any dialog can have. Escape and the close box count as `cancel`.
enum class dialog_button { ok = 1, cancel = 2, help = 3 };

/// A dialog from resources/dialogs, where the names of a file and of its controls end in their
/// numbers. It opens over the active dialog or the task window, in the middle of the screen unless
/// it was moved before, and it is gone with this object, which its own handler may destroy.
///
/// The handler gets `e_control` from the controls. An `ok` or `cancel` that it leaves unhandled
/// ends the dialog, and a `help` opens the Users Guide.
class tp_valuedlg {
public:
    /// An empty title keeps the caption of the resource.
    explicit tp_valuedlg(wl_id dialog, std::string_view title = {});
    tp_valuedlg(const tp_valuedlg&) = delete;
    tp_valuedlg& operator=(const tp_valuedlg&) = delete;
    ~tp_valuedlg();

    wl_window window() const { return window_; }
    wl_window control(wl_id id) const;

    std::string text(wl_id id) const { return wl_window_text(control(id)); }
    void set_text(wl_id id, std::string_view text) const { wl_put_window_text(control(id), text); }

    /// Runs the dialog modally and gives the button that ended it. The controls can still be read.
    wl_id run(wl_handler handler = {}) const;

    /// Shows the dialog and returns at once.
    void open(wl_handler handler) const;

    void end(wl_id button) const;

private:
    wl_window window_;
};

/// Centres each line of a multi-line field for formatted text.
void wl_center_lines(wl_window field);

/// Radio buttons and check boxes.
bool wl_is_checked(wl_window button);
void wl_set_checked(wl_window button, bool checked);

/// Puts what is selected in a multi-line field on the clipboard, after selecting all if nothing is.
void wl_copy_from_field(wl_window field);

/// Lists and drop-down lists. Items are counted from 0, and none of these sends `e_control`.
void wl_listbox_set_items(wl_window list, const std::vector<std::string>& items);
void wl_listbox_select(wl_window list, std::optional<std::size_t> index);
[[nodiscard]] std::optional<std::size_t> wl_listbox_selected_index(wl_window list);

/// The page that a tab control shows, counted from 0.
int wl_tab_current_page(wl_window tabs);

/// Scroll bars that are controls of their own, from 0 up to a limit. No `e_control` is sent.
void wl_scrollbar_set_thumb(wl_window bar, int position, int limit);
int wl_scrollbar_thumb(wl_window bar);

/// What is typed or pasted into the edit field turns into small letters.
void wl_restrict_to_lower_case(wl_window field);

} // namespace zolt
