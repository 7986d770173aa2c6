#pragma once

#include "picctl/page_parts.h"

namespace zolt {

/// The third page of the Pictures Database dialog. While it is open hotspots are dragged out on the
/// picture, and the one clicked last, the current one, is bound, hidden or deleted.
class hotspots_page : private page_parts {
public:
    explicit hotspots_page(const page_parts& parts) : page_parts(parts) {}

    void enter();
    void leave();

    /// Says whether the control is one of this page.
    bool handle(const e_control& event);

    void make_current(int id);

    /// Gives the current hotspot the binding that the page shows.
    void write_back_hotspot();

private:
    /// Null when there is none.
    const hotspot* current() const;

    void show(const hotspot& spot) const;
    void show_visibility(hotspot_visibility visibility) const;
    void set_visibility(hotspot_visibility visibility);
    void set_all(hotspot_visibility visibility);
    void delete_hotspot();

    std::vector<kb_name> category_parameters() const;

    /// Empty unless the field holds exactly the name of a category parameter.
    std::vector<kb_name> options_of_field() const;

    void choose_hotspot_parameter() const;
    void choose_hotspot_option() const;
    void enable_option_chooser() const;

    std::optional<int> cur_hotid_;
};

} // namespace zolt
