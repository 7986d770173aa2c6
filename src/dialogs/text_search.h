#pragma once

#include "platform/wl/dialog.h"
#include "platform/wl/editor.h"
#include "store/knowledge.h"

#include <memory>

namespace zolt {

/// Search, Search Again and Replace. The dialog is modeless and works in whichever editor control
/// is the active child window. What was looked for last is remembered for all of them.
class text_search {
public:
    explicit text_search(knowledge store) : store_(store) {}

    /// A selection within one line is proposed as the text to find.
    void search(wl_window editor);
    void replace(wl_window editor);

    /// Opens the Find dialog when nothing has been looked for yet.
    void search_again(wl_window editor);

private:
    void open_dialog(wl_window editor, bool replacing);
    bool dialog_eh(const wl_event& event);
    void read_dialog();
    void enable_buttons() const;
    bool carry_out(wl_id button, wl_window editor) const;
    void report_not_found() const;

    knowledge store_;
    wl_search wanted_;
    std::string replacement_;
    std::unique_ptr<tp_valuedlg> dialog_;
    bool replacing_ = false;
};

} // namespace zolt
