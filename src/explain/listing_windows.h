#pragma once

#include "dialogs/workspace.h"

#include <map>

namespace zolt {

enum class listing_kind { knowledge, parameter, section };

/// The read-only windows that list the knowledge base, at most one of each kind.
class listing_windows {
public:
    explicit listing_windows(workspace& desk) : desk_(desk) {}
    listing_windows(const listing_windows&) = delete;
    listing_windows& operator=(const listing_windows&) = delete;

    /// One that is already open comes to the front with the text that it has.
    void open_list_window(listing_kind kind);

    /// Rebuilds the open listings that show objects of this kind, after one was stored or deleted.
    /// A listing whose text has grown too big keeps the old one.
    void refresh_list_windows(object_kind changed);

    void close_list_windows();

private:
    void refresh_list_window(listing_kind kind);
    bool edit_list_eh(listing_kind kind, const wl_event& event);

    workspace& desk_;
    std::map<listing_kind, wl_window> list_wnd_;
};

/// Shows the parameters that have a value in a modal dialog.
void show_value_list(knowledge store);

} // namespace zolt
