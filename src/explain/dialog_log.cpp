/*
 * Keeps the record of a consultation: lines of text and pictures, shown in a window and saved to
 * or loaded from a file. The logging calls test the record options, add entries and refresh the
 * view. The name, options and entries belong to the open window and are cleared when it is
 * destroyed. `log_changed_` tells whether closing must first offer to save, and a log without
 * options records nothing and cannot be saved.
 */
#include "explain/dialog_log.h"

#include "dialogs/boxes.h"
#include "dialogs/command.h"
#include "dialogs/dialog_id.h"
#include "store/strings.h"

#include <map>

namespace zolt {
namespace {

// A picture is saved by its name alone, under an empty kind; loading looks the image up again.
saveobject save_fact_of_entry(const log_object& entry) {
    if (const auto* line = std::get_if<logged::strobject>(&entry))
        return {line->kind, line->text};
    return {"", log_picture_name{std::get<logged::picobject>(entry).name}};
}

} // namespace

dialog_log::~dialog_log() {
    wl_dispose_window(window_);
}

wl_window dialog_log::open_log_window(std::string name, std::optional<log_choices> choices) {
    // Destroying a log window clears the name, options and entries, so the old one has to go
    // before those of the new log are set.
    wl_dispose_window(window_);
    // Captioned as the document commands caption it, also when the file then fails to load.
    window_ = wl_new_drawn_window(
        rt_format("% %", desk_.config.msg_text("cons_logfile"), file_name_part(name)),
        desk_.children.child_window_rect(),
        [this](const wl_event& event) { return multilog_eh(event); });
    // Moved no earlier than this, because the caption above is made from it.
    name_ = std::move(name);
    // Without options the list stays empty, and nothing is recorded unless `load_log_file`
    // supplies them.
    if (choices)
        choices_ = {*choices};
    view_.emplace(window_, desk_.config, entries_);
    use_main_font();
    return window_;
}

bool dialog_log::close_log_window() {
    if (!confirm_log_close())
        return false;
    wl_dispose_window(window_);
    return true;
}

bool dialog_log::load_log_file(const std::string& file) {
    std::vector<log_choices> choices;
    // Each picture name is looked up once for the whole file; a repeated picture reuses that
    // entry.
    std::map<std::string, logged::picobject> pictures_read;
    const auto add = [&](const log_save_fact& fact) {
        const auto* saved = std::get_if<saveobject>(&fact);
        if (!saved) {
            choices.push_back(std::get<log_choices>(fact));
        } else if (const auto* picture = std::get_if<log_picture_name>(&saved->content)) {
            if (!pictures_read.contains(picture->name))
                pictures_read.emplace(picture->name, picture_entry(picture->name));
            entries_.emplace_back(pictures_read.at(picture->name));
        } else {
            append_lines(saved->kind, std::get<std::string>(saved->content));
        }
    };
    // Entries go into the log as they are read, but options wait in `choices`. A file that breaks
    // off therefore shows its first part and leaves the log without options, which `save_log_file`
    // refuses.
    const bool complete = desk_.report.load_facts_file(
        file, [&](std::string_view text) { rt_db_load<log_save_fact>(text, add); });
    if (complete)
        choices_.insert(choices_.end(), choices.begin(), choices.end());
    refresh_log_window();
    // Must follow the refresh, which marks the log as changed. What was just loaded needs no
    // saving.
    log_changed_ = false;
    return complete;
}

bool dialog_log::save_log_file(const std::string& file) {
    // Only a log read from a file can lack them. Refusing also keeps the first part of a damaged
    // file from taking the place of the whole.
    if (choices_.empty()) {
        desk_.report.error_box(
            rt_format("%\nThis dialog cannot be saved: it has no record options, "
                      "since its file held none or could not be read to its end.",
                      name_));
        return false;
    }
    std::string text;
    for (const log_object& entry : entries_)
        rt_write_fact(text, save_fact_of_entry(entry));
    // A loaded file may have held several sets of options; the first is the one written.
    rt_write_fact(text, choices_.front());
    // If writing fails, the name and the changed mark stay as they were, so closing still offers
    // to save.
    if (!desk_.report.write_text_file_retry(file, text))
        return false;
    name_ = file;
    log_changed_ = false;
    return true;
}

void dialog_log::log_question_answer(std::string_view kind, std::string_view text) {
    log_text(&log_choices::question_answer, kind, text);
}

void dialog_log::log_advice_text(std::string_view text) {
    log_text(&log_choices::advice, log_kind::advice, text);
}

void dialog_log::log_advice_picture(std::string_view name) {
    log_picture(&log_choices::advice, name);
}

void dialog_log::log_title_text(std::string_view text) {
    log_text(&log_choices::title, log_kind::title, text);
}

void dialog_log::log_title_picture(std::string_view name) {
    log_picture(&log_choices::title, name);
}

// Pictures leave no trace here, and the last line ends with a line feed too.
std::string dialog_log::whole_log_text() const {
    std::string text;
    for (const log_object& entry : entries_) {
        if (const auto* line = std::get_if<logged::strobject>(&entry))
            text.append(line->text) += '\n';
    }
    return text;
}

void dialog_log::use_main_font() {
    if (view_)
        view_->use_font(desk_.fonts.font(font_use::main));
}

bool dialog_log::records(log_option option) const {
    // The option is a pointer to a member and serves as the projection: this counts the sets in
    // which it is 1. One such set is enough, and an empty list records nothing.
    return std::ranges::count(choices_, 1, option) > 0;
}

void dialog_log::log_text(log_option option, std::string_view kind, std::string_view text) {
    // An empty text has to be stopped here, since `append_lines` would add an empty line for it.
    if (!records(option) || text.empty())
        return;
    append_lines(kind, text);
    refresh_log_window();
}

void dialog_log::log_picture(log_option option, std::string_view name) {
    // A picture needs two options: that of its own kind, advice or title, and the one for
    // pictures.
    if (!records(option) || !records(&log_choices::pictures))
        return;
    entries_.emplace_back(picture_entry(name));
    refresh_log_window();
}

// An empty text is an empty line; a line feed at the very end begins no further one.
void dialog_log::append_lines(std::string_view kind, std::string_view text) {
    do {
        const std::string_view line = text.substr(0, text.find('\n'));
        entries_.emplace_back(logged::strobject{std::string(kind), std::string(line)});
        // "a\n\nb" gives "a", an empty line and "b", while "a\n" gives "a" alone. The last line
        // has no line feed to skip, so `std::min` keeps the step within the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    } while (!text.empty());
}

logged::picobject dialog_log::picture_entry(std::string_view name) const {
    // A picture that is not found still gets an entry with its name, so saving the log again does
    // not lose it.
    if (const auto shown = pictures_.picture_for_control(name))
        return {std::string(name), shown->picture, shown->extent};
    return {std::string(name), std::nullopt, {}};
}

void dialog_log::refresh_log_window() {
    // Set even when there is no view, because the callers have changed the entries either way.
    log_changed_ = true;
    if (view_)
        view_->relayout_log_window();
}

bool dialog_log::multilog_eh(const wl_event& event) {
    if (const auto* menu = std::get_if<e_menu>(&event)) {
        if (menu->command != command::copy)
            return false;
        copy_log_text_dialog();
    } else if (std::holds_alternative<e_closerequest>(event)) {
        // The sense is reversed: a refusal to close counts as the event being handled, which keeps
        // the window, and consent lets the closing go on.
        return !confirm_log_close();
    } else if (std::holds_alternative<e_destroy>(event)) {
        desk_.children.win_count_dec();
        // The state is cleared on this event rather than in `close_log_window`, so it is also
        // cleared when the window goes in another way.
        clear_log_facts();
    } else if (const auto* update = std::get_if<e_update>(&event); update && view_) {
        view_->paint_log_window(*update);
    } else if (std::holds_alternative<e_size>(event) && view_) {
        view_->relayout_log_window();
    }
    return true;
}

bool dialog_log::confirm_log_close() const {
    if (!log_changed_)
        return true;
    const answer given =
        ask_yes_no_cancel(desk_.config, desk_.config.msg_format("savclose", name_));
    // "No" closes without saving, "yes" closes if `save_` succeeds, and cancelling keeps the log
    // open.
    return given == answer::no || (given == answer::yes && save_());
}

void dialog_log::copy_log_text_dialog() const {
    enum class control { text = 195, prompt = 196 };
    const tp_valuedlg dialog(dialog_id::copy_log_text, desk_.config.msg_text("log_copyheader"));
    // The field must be filled before the dialog runs, because the button copies from the field
    // and not from the log.
    dialog.set_text(control::text, whole_log_text());
    dialog.set_text(control::prompt, desk_.config.msg_text("log_copytext"));
    dialog.set_text(dialog_button::ok, desk_.config.msg_text("log_copybtn"));
    dialog.run([&](const wl_event& event) {
        const auto* pressed = std::get_if<e_control>(&event);
        if (!pressed || pressed->control != dialog_button::ok)
            return false;
        wl_copy_from_field(dialog.control(control::text));
        return true;
    });
}

void dialog_log::clear_log_facts() {
    // The view was made from the window and the entries, so it goes before either is reset. With
    // it gone, later events find nothing to paint or lay out.
    view_.reset();
    window_ = wl_window::none;
    name_.clear();
    choices_.clear();
    entries_.clear();
    log_changed_ = false;
}

} // namespace zolt
