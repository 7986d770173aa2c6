/*
 * Runs a dialog of three tab pages around one picture view and sends each control event to the
 * code that owns it. OK, the tab and zoom are handled here; other events are offered to the
 * database, attributes and hotspots pages in turn until one accepts. cur_tab_ decides which page
 * is left or saved and what a click on a hotspot does.
 */
#include "picctl/pictures_db_dialog.h"

#include "dialogs/dialog_id.h"

namespace zolt {
namespace {

enum class control { pictures_tab = 131, zoom = 134 };

} // namespace

// Members are built in the order of their declaration: the view needs dialog_, and the pages need
// parts_, so that order must be kept.
pictures_db_dialog::pictures_db_dialog(knowledge store, pictures_db& pictures,
                                       std::string& import_dir)
    : dialog_(dialog_id::pictures_db),
      view_(dialog_, pictures), parts_{store, pictures, dialog_, view_},
      database_(parts_, import_dir) {
    view_.show_hotspots([this](const hotspot& spot) { hotspot_clicked(spot); });
}

void pictures_db_dialog::run() {
    dialog_.run([this](const wl_event& event) {
        const auto* notice = std::get_if<e_control>(&event);
        return notice && dlg_pictures_database_eh(*notice);
    });
    // Runs however the dialog was ended, not only after OK.
    parts_.pictures.write_back_hotspots();
}

bool pictures_db_dialog::dlg_pictures_database_eh(const e_control& event) {
    if (event.control == dialog_button::ok) {
        save_page_on_ok();
        dialog_.end(dialog_button::ok);
    } else if (event.control == control::pictures_tab) {
        // The cast relies on the enumerators of page standing in the order of the tabs, counted
        // from 0.
        change_page(static_cast<page>(wl_tab_current_page(dialog_.control(event.control))));
    } else if (event.control == control::zoom) {
        if (const auto name = database_.selected_name())
            show_picture_dialog(parts_.pictures, *name);
    } else {
        return database_.handle(event) || attributes_.handle(event) || hotspots_.handle(event);
    }
    return true;
}

void pictures_db_dialog::change_page(page next) {
    // From here on cur_tab_ already names the new page, also while the old one is being left.
    const page left = std::exchange(cur_tab_, next);
    if (left == page::attributes)
        attributes_.leave();
    else if (left == page::hotspots)
        hotspots_.leave();

    if (next == page::attributes)
        attributes_.enter();
    else if (next == page::hotspots)
        hotspots_.enter();
}

void pictures_db_dialog::save_page_on_ok() {
    if (cur_tab_ == page::attributes)
        attributes_.save();
    else if (cur_tab_ == page::hotspots)
        hotspots_.write_back_hotspot();
}

void pictures_db_dialog::hotspot_clicked(const hotspot& spot) {
    if (cur_tab_ == page::hotspots)
        hotspots_.make_current(spot.id);
    else
        parts_.report.msg_box(
            rt_format("Parameter: %\nOption: %", spot.binding.parameter, spot.binding.option));
}

} // namespace zolt
