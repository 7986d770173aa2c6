/*
 * Links the consultation engine to the screen. The engine asks for dialogs, files, logging and
 * programs through the host functions here, many of which pass straight on to the member or
 * platform call that does the work. User input travels the other way: the open question dialog
 * calls on_request, which hands the answer to the engine and, once it is accepted, closes the
 * dialog and lets the consultation go on. At most one question dialog exists at a time, held in
 * dialog_.
 */
#include "shell/screen_host.h"

#include "dialogs/boxes.h"
#include "platform/rt/file.h"
#include "platform/rt/process.h"
#include "platform/rt/tone.h"
#include "shell/advice_help.h"

namespace zolt {

// engine_ is given this object as its host before positions_ and dialog_ are constructed, so its
// constructor must not ask for a dialog. The lambda reads explain_ only when it is called.
screen_host::screen_host(workspace& desk, pictures_db& pictures, dialog_log& log,
                         kb_document& document)
    : desk_(desk), pictures_(pictures), log_(log), document_(document), engine_(desk, *this),
      explain_(desk, engine_, std::bind_front(&text_dialogs::show_info_text, &desk.texts)),
      advice_(desk, pictures, log, [this] { explain_.why_advice(); }) {}

void screen_host::begin_consultation() {
    engine_.clear_consultation();
    engine_.consult(consult_mode::nill);
}

void screen_host::what_if_choose() {
    if (const auto parameter = desk_.choose.choose_whatif_parameter())
        engine_.what_if(*parameter);
}

void screen_host::how_value_obtained() {
    if (const auto parameter = desk_.choose.choose_valued_parameter())
        explain_.how_value_obtained(*parameter);
}

// Runs inside a call from the dialog. The answer and stop cases can destroy that dialog, so
// nothing after them may touch it.
void screen_host::on_request(question_dialog::request wanted) {
    switch (wanted) {
    case question_dialog::request::answer:
        // When the answer is not accepted, the dialog stays open and the consultation does not
        // move on.
        if (hand_in_answer())
            finish_question();
        break;
    case question_dialog::request::stop:
        // The engine is not told, so Continue asks the same question again.
        set_status_right("Consult stopped");
        close_question_dialog();
        break;
    case question_dialog::request::explain:
        explain_.explain_question();
        break;
    case question_dialog::request::why:
        explain_.why_question();
        break;
    }
}

bool screen_host::hand_in_answer() {
    if (!dialog_)
        return false;
    const question_dialog& dialog = *dialog_;
    if (dialog.asked().kind == question_kind::boolean)
        return engine_.answer_boolean(dialog.checked_truth());
    if (dialog.asked().kind == question_kind::edit)
        return engine_.answer_typed(dialog.typed_text());
    // The dialog counts options from 0 and the engine from 1, so the first option, 0, is handed in
    // as 1. With nothing selected the result is false and the engine is not called.
    const auto selected = dialog.selected_option();
    return selected && engine_.answer_category(*selected + 1);
}

void screen_host::finish_question() {
    // The dialog is closed before consult, because a dialog that the engine opens for the next
    // question would otherwise be closed in its place.
    close_question_dialog();
    engine_.consult(consult_mode::change);
}

void screen_host::open_question_dialog(const question& asked) {
    // When the same question is asked again, the open dialog is kept with whatever the user has
    // entered. For a different one, emplace destroys the old dialog before it builds the new one.
    if (dialog_ && dialog_->asked() == asked)
        dialog_->bring_to_front();
    else
        dialog_.emplace(asked, desk_.kb, pictures_,
                        positions_.at(static_cast<std::size_t>(asked.kind)),
                        std::bind_front(&screen_host::on_request, this));
}

void screen_host::close_question_dialog() {
    dialog_.reset();
}

bool screen_host::question_dialog_open() const {
    return dialog_.has_value();
}

advice_reply screen_host::show_advice(const advice_parts& parts, advice_mode mode) {
    return advice_.present_advice(parts, mode);
}

void screen_host::log_question_answer(dialog_line kind, std::string_view text) {
    log_.log_question_answer(kind == dialog_line::question ? log_kind::question : log_kind::answer,
                             text);
}

void screen_host::set_status_right(std::string_view text) {
    status_line::set_status_right(text);
}

bool screen_host::offer_to_save_kb() {
    return document_.offer_to_save_kb();
}

bool screen_host::load_chained_kb(const std::string& path) {
    return document_.load_or_new_kb("", path);
}

std::string screen_host::read_file(const std::string& path) {
    // The busy object lives until the function returns, so it spans the whole read.
    const status_line::busy reading(desk_.status, "read");
    return rt_read_text(path);
}

void screen_host::write_file(const std::string& path, std::string_view text) {
    const status_line::busy writing(desk_.status, "write");
    rt_write_text(path, text);
}

void screen_host::show_file_text(std::string_view text, std::string_view path) {
    // The qualifier picks the free function; without it the member would call itself without end.
    zolt::show_file_text(text, path);
}

void screen_host::open_help(const std::string& path, int context) {
    open_advice_help(desk_.report, path, context);
}

std::error_code screen_host::start_program(const std::vector<std::string>& words) {
    return rt_start_program(words);
}

std::error_code screen_host::open_terminal() {
    return rt_open_terminal();
}

void screen_host::sound_tone(int hundredths, int hertz) {
    rt_speaker_tone(hundredths, hertz);
}

} // namespace zolt
