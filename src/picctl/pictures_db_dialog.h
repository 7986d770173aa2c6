#pragma once

#include "picctl/attributes_page.h"
#include "picctl/database_page.h"
#include "picctl/hotspots_page.h"

namespace zolt {

/// The Pictures Database dialog: three pages beside the selected picture.
class pictures_db_dialog {
public:
    /// The database must be open.
    pictures_db_dialog(knowledge store, pictures_db& pictures, std::string& import_dir);

    /// Returns when the dialog is closed and the hotspots are written back.
    void run();

private:
    /// In the order of the tabs.
    enum class page { database, attributes, hotspots };

    bool dlg_pictures_database_eh(const e_control& event);
    void change_page(page next);
    void save_page_on_ok();
    void hotspot_clicked(const hotspot& spot);

    tp_valuedlg dialog_;
    picture_control view_;
    page_parts parts_;

    database_page database_;
    attributes_page attributes_{parts_, database_};
    hotspots_page hotspots_{parts_};
    page cur_tab_ = page::database;
};

} // namespace zolt
