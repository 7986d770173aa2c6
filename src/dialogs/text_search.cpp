/*
 * Runs one modeless dialog that serves as Find or as Replace, and searches the active editor with
 * what it holds. Opening fills the controls from the remembered search. Each press of an acting
 * button reads them back into `wanted_` and `replacement_` before anything is looked for, so
 * Search Again can repeat the search after the dialog has gone.
 */
#include "dialogs/text_search.h"

#include "dialogs/dialog_id.h"
#include "platform/wl/task_window.h"

#include <array>

namespace zolt {
namespace {

// The ids after `wanted_label` count up from 401, so `wanted` is 402 and `replace_all` is 410.
// They have to agree with the dialog resource, and an entry put in between would shift all that
// follow.
enum class control {
    find_next = 1,
    close = 2,
    wanted_label = 401,
    wanted,
    replacement_label,
    replacement,
    match_case,
    direction,
    up,
    down,
    replace,
    replace_all,
};

/// Which of the two dialogs has a control.
enum class shown_in { both, find, replace };

struct part {
    control id;
    shown_in dialogs;
    std::optional<msg_key> text;
};

// A part without a text is left for `open_dialog` to fill. The `wanted` field needs no entry,
// being visible in both dialogs and filled there too.
constexpr auto parts = std::to_array<part>({
    {control::wanted_label, shown_in::both, msg_key("findtxt")},
    {control::match_case, shown_in::both, msg_key("findcase")},
    {control::find_next, shown_in::both, msg_key("findnext")},
    {control::close, shown_in::both, msg_key("findclose")},
    {control::direction, shown_in::find, msg_key("finddir")},
    {control::up, shown_in::find, msg_key("findup")},
    {control::down, shown_in::find, msg_key("finddown")},
    {control::replacement_label, shown_in::replace, msg_key("replwith")},
    {control::replacement, shown_in::replace, std::nullopt},
    {control::replace, shown_in::replace, msg_key("repl")},
    {control::replace_all, shown_in::replace, msg_key("replall")},
});

} // namespace

void text_search::search(wl_window editor) {
    open_dialog(editor, false);
}

void text_search::replace(wl_window editor) {
    open_dialog(editor, true);
}

void text_search::search_again(wl_window editor) {
    if (wanted_.text.empty())
        search(editor);
    else if (!wl_editor_find(editor, wanted_))
        report_not_found();
}

void text_search::open_dialog(wl_window editor, bool replacing) {
    const config_facts& config = store_.config;
    replacing_ = replacing;
    // Replaces a dialog that is still open, so there is at most one, either Find or Replace.
    dialog_ = std::make_unique<tp_valuedlg>(dialog_id::find_and_replace,
                                            replacing ? config.msg_text("replacecaption")
                                                      : config.msg_text("findcaption"));
    const tp_valuedlg& dialog = *dialog_;
    for (const auto& [id, dialogs, text] : parts) {
        // Hides what belongs to the other dialog alone: when replacing, that is the direction
        // group with Up and Down.
        if (dialogs == (replacing ? shown_in::find : shown_in::replace))
            wl_show_window(dialog.control(id), false);
        else if (text)
            dialog.set_text(id, config.msg_text(*text));
    }

    const std::string selected = wl_editor_selected_text(editor);
    // An empty selection, or one that runs over a line break, leaves the text of the last search
    // in the field.
    const bool proposed = !selected.empty() && selected.find('\n') == std::string::npos;
    dialog.set_text(control::wanted, proposed ? selected : wanted_.text);
    dialog.set_text(control::replacement, replacement_);
    wl_set_checked(dialog.control(control::match_case), wanted_.match_case);
    wl_set_checked(dialog.control(wanted_.upwards ? control::up : control::down), true);
    // Must follow the filling of the fields, because it reads the wanted text from the dialog.
    enable_buttons();
    wl_focus_window(dialog.control(control::wanted));
    dialog.open([this](const wl_event& event) { return dialog_eh(event); });
}

bool text_search::dialog_eh(const wl_event& event) {
    const auto* notice = std::get_if<e_control>(&event);
    if (!notice)
        return false;
    const wl_id id = notice->control;
    const bool acts =
        id == control::find_next || id == control::replace || id == control::replace_all;
    // Taken afresh for each event, since the user may have moved to another editor after opening
    // the dialog.
    const wl_window editor = wl_active_child();

    // With no editor to work in, an acting button closes the dialog just as Close does.
    if (id == control::close || (acts && !wl_is_editor(editor))) {
        // `dialog_` is empty from here on, so what follows may use only `id`, which was copied out
        // of the event.
        dialog_.reset();
    } else if (acts) {
        read_dialog();
        if (!carry_out(id, editor))
            report_not_found();
    } else {
        enable_buttons();
    }
    return id != dialog_button::help;
}

void text_search::read_dialog() {
    // The direction buttons are hidden when replacing, so their state is ignored and the search
    // goes down. Search Again then goes down too.
    wanted_ = {dialog_->text(control::wanted), wl_is_checked(dialog_->control(control::match_case)),
               !replacing_ && wl_is_checked(dialog_->control(control::up))};
    replacement_ = dialog_->text(control::replacement);
}

void text_search::enable_buttons() const {
    const bool has_text = !dialog_->text(control::wanted).empty();
    const wl_window editor = wl_active_child();
    const bool writable = wl_is_editor(editor) && wl_editor_state(editor).writable;
    wl_enable_window(dialog_->control(control::find_next), has_text);
    for (const control button : {control::replace, control::replace_all})
        wl_enable_window(dialog_->control(button), has_text && writable);
}

/// Says whether the text was there.
bool text_search::carry_out(wl_id button, wl_window editor) const {
    const wait_cursor waiting;
    // In an editor that cannot be written to, Replace All falls through and merely finds the next
    // place.
    if (button == control::replace_all && wl_editor_state(editor).writable)
        return wl_editor_replace_all(editor, wanted_, replacement_);
    const bool replaced =
        button == control::replace && wl_editor_replace(editor, wanted_, replacement_);
    // The search comes first so that it runs even after a replacement. When the last occurrence
    // has just been replaced, it finds nothing, but `replaced` still makes the result true and no
    // message appears.
    return wl_editor_find(editor, wanted_) || replaced;
}

void text_search::report_not_found() const {
    store_.report.msg_box(store_.config.msg_format("word_notfound", wanted_.text));
}

} // namespace zolt
