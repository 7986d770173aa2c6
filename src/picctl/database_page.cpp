/*
 * Lists the stored pictures and adds or deletes them at the user's request. Import and Paste each
 * get a name and a picture and meet in `store_new`, which asks before it overwrites. `names_` and
 * the list box hold the same names in the same order, and only `refresh` changes them, so an index
 * in one is good for the other. A successful change ends in `refresh`, which also brings the
 * selected picture into view.
 */
#include "picctl/database_page.h"

#include "dialogs/boxes.h"
#include "picctl/picture_files.h"
#include "platform/rt/path.h"
#include "platform/wl/standard_dialogs.h"

#include <algorithm>

namespace zolt {
namespace {

enum class control { picture_list = 126, import_picture = 127, paste = 128, delete_picture = 129 };

/// Empty when the user gives none.
std::string ask_picture_name(std::string_view initial) {
    return wl_ask_string("ZOLT", "Picture Name:", initial).value_or("");
}

} // namespace

database_page::database_page(const page_parts& parts, std::string& import_dir)
    : page_parts(parts), import_dir_(import_dir) {
    dialog.set_text(control::import_picture, config.msg_text("pic_add"));
    dialog.set_text(control::paste, config.msg_text("pic_paste"));
    dialog.set_text(control::delete_picture, config.msg_text("pic_delete"));
    wl_enable_window(dialog.control(control::paste), wl_clipboard_has_picture());
    refresh("");
}

bool database_page::handle(const e_control& event) {
    switch (event.control.as<control>()) {
    case control::picture_list:
        // Other notices from the list are accepted too, but only a change of selection loads a
        // picture.
        if (const auto name = selected_name(); name && event.notice == wl_notice::changed)
            view.show_dialog_picture(*name);
        return true;
    case control::import_picture:
        import_picture();
        return true;
    case control::paste:
        paste_picture();
        return true;
    case control::delete_picture:
        delete_picture();
        return true;
    }
    return false;
}

std::optional<std::string> database_page::selected_name() const {
    const auto index = wl_listbox_selected_index(dialog.control(control::picture_list));
    return index ? std::optional(names_.at(*index)) : std::nullopt;
}

void database_page::refresh(std::string_view name) {
    names_ = pictures.picture_names();
    const wl_window list = dialog.control(control::picture_list);
    wl_listbox_set_items(list, names_);
    const auto found = std::ranges::find(names_, picture_key(name));
    // A name that is not in the list selects index 0.
    wl_listbox_select(list,
                      found == names_.end() ? 0 : static_cast<std::size_t>(found - names_.begin()));
    // The selection is read back from the list, so what is shown is what is really selected, even
    // if that is not `name`.
    view.show_dialog_picture(selected_name().value_or(""));
}

bool database_page::may_store_under(std::string_view name) const {
    // A free name raises no question, because the second half is then not evaluated.
    return !pictures.has_picture(name) ||
           ask_yes_no(config, config.msg_format("pic_ex", picture_key(name)));
}

void database_page::import_picture() {
    const auto file = wl_open_file_dialog(
        {.title = std::string(config.msg_text("pic_import")),
         .filters = {{"Bitmap (*.bmp)", "*.bmp;*.dib"}, {"Metafile (*.wmf)", "*.wmf"}},
         .directory = import_dir_});
    if (!file)
        return;
    // Remembered even if the user then gives no name.
    import_dir_ = rt_path_directory(*file);
    // The suggestion for "Map.BMP" is "map".
    const std::string name =
        ask_picture_name(rt_lower(rt_path_with_extension(rt_path_name(*file), "")));
    if (name.empty())
        return;
    // Lasts to the end of the function, and so covers both loading and storing.
    const wait_cursor waiting;
    store_new(name, load_picture_file(report, *file));
}

void database_page::paste_picture() {
    const std::string name = rt_lower(ask_picture_name(""));
    if (name.empty())
        return;
    const wait_cursor waiting;
    store_new(name, wl_clipboard_get_picture());
}

void database_page::delete_picture() {
    const auto name = selected_name();
    // Needs a selection, then a yes, then a successful deletion; if one is lacking, the list stays
    // as it is.
    if (name && ask_yes_no(config, rt_format("% % ?", config.msg_text("pic_delete"), *name)) &&
        pictures.delete_picture(*name))
        refresh("");
}

void database_page::store_new(std::string_view name, const std::optional<wl_picture>& picture) {
    // The picture is tested first, so the user is not asked to give up an old picture for one that
    // could not be had.
    if (picture && may_store_under(name) &&
        pictures.store_picture(name, new_picture(*picture, view.client_size())))
        refresh(name);
}

} // namespace zolt
