#pragma once

#include "engine/consultation.h"
#include "support/test_store.h"

namespace zolt::test {

/// A knowledge base and a consultation whose host writes down, line by line, whatever the user
/// would be shown. It starts no program and makes no sound, but it does read and write files.
class scripted_host : public test_store, public consultation_host {
public:
    consultation engine{store(), *this};

    /// The further lines of one text begin with "|". No line ends in a blank.
    std::vector<std::string> shown;

    /// The question dialog, while it is open.
    std::optional<question> dialog;

    /// Whether the dialog log and the status line are written down too.
    bool watch_log = false;
    bool watch_status = false;

    /// The programs that can be started.
    std::vector<std::string> programs;
    /// Without one, the terminal cannot be started either.
    bool has_terminal = true;

    /// Writes down a text as "label: text".
    void show(std::string_view label, std::string_view text);

    /// What the OK of a question dialog does once its answer has been accepted.
    void finish_question();

    void info_box(std::string_view caption, std::string_view text) override;

    void open_question_dialog(const question& asked) override;
    void close_question_dialog() override;
    bool question_dialog_open() const override;
    advice_reply show_advice(const advice_parts& parts, advice_mode mode) override;
    void log_question_answer(dialog_line kind, std::string_view text) override;
    void set_status_right(std::string_view text) override;
    bool offer_to_save_kb() override;

    /// The file holds the knowledge base as `define_all` takes it.
    bool load_chained_kb(const std::string& path) override;

    std::string read_file(const std::string& path) override;
    void write_file(const std::string& path, std::string_view text) override;
    void show_file_text(std::string_view text, std::string_view path) override;
    void open_help(const std::string& path, int context) override;
    std::error_code start_program(const std::vector<std::string>& words) override;
    std::error_code open_terminal() override;
    void sound_tone(int hundredths, int hertz) override;

protected:
    /// Whether the user leaves the window that has just been shown with this button, not with OK.
    virtual bool presses(std::string_view /*button*/) { return false; }
};

} // namespace zolt::test
