/*
 * Guards and starts the two picture commands. Editing goes ahead only once a database is open,
 * while packing goes straight to the store and shows a message when it succeeds.
 */
#include "picctl/pictures_menu.h"

#include "dialogs/boxes.h"
#include "picctl/pictures_db_dialog.h"

namespace zolt {

void pictures_menu::edit_pictures() {
    // The dialog lives only for this call; import_dir_ is lent to it by reference and outlives it.
    if (database_ready())
        pictures_db_dialog(store_, pictures_, import_dir_).run();
}

void pictures_menu::pack_pictures() const {
    const wait_cursor waiting;
    if (pictures_.pack_pictures_db())
        store_.report.msg_box_key("pack_dba");
}

// The pictures lie beside the knowledge base, and an untitled one has no directory yet.
bool pictures_menu::database_ready() const {
    const std::string& file = store_.kb.curfname;
    if (file.empty() || file == store_.config.msg_text("new_kb1")) {
        store_.report.msg_box_key("pic_savekb");
        return false;
    }
    const pictures_db_state state = pictures_.check_pictures_db();
    // Only an absent database leads to the question; any other state that is not open ends the
    // command.
    if (state != pictures_db_state::absent)
        return state == pictures_db_state::open;
    return ask_yes_no(store_.config, store_.config.msg_text("pic_create")) &&
           pictures_.create_pictures_db();
}

} // namespace zolt
