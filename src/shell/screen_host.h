/*
 * Declares the object that stands between the user's screen and the consultation engine. Menu
 * commands come in through the public methods, and the engine calls back through the private
 * overrides of consultation_host.
 */
#pragma once

#include "explain/advice_presenter.h"
#include "explain/explanations.h"
#include "files/kb_document.h"
#include "shell/question_dialog.h"

#include <array>

namespace zolt {

/// Holds a consultation with the user at the screen: owns the engine and its explanations, and
/// gives them the dialogs, the status line and the desktop.
class screen_host final : private consultation_host {
public:
    screen_host(workspace& desk, pictures_db& pictures, dialog_log& log, kb_document& document);
    // The engine and the handler of an open dialog are given the address of this object, so it can
    // be neither copied nor moved.
    screen_host(const screen_host&) = delete;
    screen_host& operator=(const screen_host&) = delete;
    ~screen_host() override = default;

    consultation& engine() { return engine_; }
    // Reads the state of the engine and not of the dialog, so a Stop, which only closes the
    // dialog, does not change it.
    bool question_pending() const { return engine_.get_cur_vid().has_value(); }

    /// The menu commands that are more than one call of the engine.
    void begin_consultation();
    void what_if_choose();
    void how_value_obtained();
    void show_current_param() const { explain_.show_current_param(); }

private:
    void on_request(question_dialog::request wanted);
    bool hand_in_answer();
    void finish_question();

    // The inheritance is private, so outside code cannot reach these overrides through a
    // consultation_host; the engine can because the constructor hands it one.
    void open_question_dialog(const question& asked) override;
    void close_question_dialog() override;
    bool question_dialog_open() const override;
    advice_reply show_advice(const advice_parts& parts, advice_mode mode) override;
    void log_question_answer(dialog_line kind, std::string_view text) override;
    void set_status_right(std::string_view text) override;
    bool offer_to_save_kb() override;
    bool load_chained_kb(const std::string& path) override;
    std::string read_file(const std::string& path) override;
    void write_file(const std::string& path, std::string_view text) override;
    void show_file_text(std::string_view text, std::string_view path) override;
    void open_help(const std::string& path, int context) override;
    std::error_code start_program(const std::vector<std::string>& words) override;
    std::error_code open_terminal() override;
    void sound_tone(int hundredths, int hertz) override;

    workspace& desk_;
    pictures_db& pictures_;
    dialog_log& log_;
    kb_document& document_;

    // Must stay ahead of explain_, whose constructor takes it.
    consultation engine_;
    explanations explain_;
    advice_presenter advice_;

    // One position for each kind of question, indexed by the kind. The dialog keeps a reference to
    // its entry, so the array is declared before dialog_ and outlives it.
    std::array<dialog_position, question_kinds> positions_;
    std::optional<question_dialog> dialog_;
};

} // namespace zolt
