#pragma once

#include "dialogs/workspace.h"
#include "explain/log_file.h"
#include "explain/log_view.h"
#include "picctl/pictures_db.h"

namespace zolt {

/// The record of a consultation's questions, answers, advice and title, with its window. There is
/// at most one at a time.
class dialog_log {
public:
    dialog_log(workspace& desk, const pictures_db& pictures) : desk_(desk), pictures_(pictures) {}
    dialog_log(const dialog_log&) = delete;
    dialog_log& operator=(const dialog_log&) = delete;
    ~dialog_log();

    /// Says how a log is saved when the user wants that as it closes. `save` tells whether it was.
    void on_save(std::function<bool()> save) { save_ = std::move(save); }

    /// Opens an empty log, after `close_log_window` has succeeded. One that is to be loaded is
    /// given no options: they come from its file.
    wl_window open_log_window(std::string name, std::optional<log_choices> choices = std::nullopt);

    /// Offers to save a changed log. Fails, and keeps the log, on Cancel and when saving fails.
    [[nodiscard]] bool close_log_window();

    /// `wl_window::none` and "" while no log is open.
    wl_window log_window() const { return window_; }
    const std::string& log_file_name() const { return name_; }
    bool is_open() const { return window_ != wl_window::none; }

    /// Adds a file's entries and options to the open log. A file that cannot be read to its end is
    /// reported and fails; the entries before the fault are shown, but there are no options.
    [[nodiscard]] bool load_log_file(const std::string& file);

    /// Writes the log, which then has the file's name and counts as unchanged. A failure is
    /// reported.
    [[nodiscard]] bool save_log_file(const std::string& file);

    /// The recorders do nothing without an open log that has their option on. A picture needs the
    /// option for pictures as well. The kind is `log_kind::question` or `log_kind::answer`.
    void log_question_answer(std::string_view kind, std::string_view text);
    void log_advice_text(std::string_view text);
    void log_advice_picture(std::string_view name);
    void log_title_text(std::string_view text);
    void log_title_picture(std::string_view name);

    /// Every text entry on a line of its own.
    std::string whole_log_text() const;

    /// For when the user has chosen another.
    void use_main_font();

private:
    using log_option = std::int16_t log_choices::*;

    bool records(log_option option) const;
    void log_text(log_option option, std::string_view kind, std::string_view text);
    void log_picture(log_option option, std::string_view name);
    void append_lines(std::string_view kind, std::string_view text);
    logged::picobject picture_entry(std::string_view name) const;
    void refresh_log_window();

    bool multilog_eh(const wl_event& event);
    bool confirm_log_close() const;
    void copy_log_text_dialog() const;
    void clear_log_facts();

    workspace& desk_;
    const pictures_db& pictures_;
    std::function<bool()> save_;

    wl_window window_ = wl_window::none;
    std::string name_;

    /// More than one only from a file: any of them switches an option on, and the first is saved.
    std::vector<log_choices> choices_;
    std::vector<log_object> entries_;
    bool log_changed_ = false;
    std::optional<log_view> view_;
};

} // namespace zolt
