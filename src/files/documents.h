#pragma once

#include "files/kb_document.h"

#include <set>

namespace zolt {

/// The commands of the File menu, for the knowledge base, the dialog log and text files.
class documents {
public:
    documents(workspace& desk, dialog_log& log, const kb_document::companions& with);
    documents(const documents&) = delete;
    documents& operator=(const documents&) = delete;

    kb_document& kb() { return kb_; }

    void new_document();
    void open_document();

    /// Saves the text file when the editor that was active last holds one, or else the knowledge
    /// base. While a dialog log is open, asks whether that is meant instead.
    void save_document(save_mode mode);

    /// Says whether the file was written.
    bool save_text_file(wl_window editor, save_mode mode = save_mode::save);

    /// Before the program ends: offers to save everything that has changed. Fails when the user
    /// cancels, or when something that was to be kept could not be.
    [[nodiscard]] bool close_all();

private:
    void new_log();
    void open_log(const std::string& file);
    bool save_log(save_mode mode);
    bool write_log_document(const std::string& file);
    void ask_save_what(save_mode mode);

    void new_text_file();
    void open_text_kb(const std::string& file);
    void open_text_file(const std::string& file);
    std::optional<std::string> read_text_file(const std::string& file);
    bool write_editor_text(wl_window editor, const std::string& file);

    workspace& desk_;
    dialog_log& log_;
    editor_windows& editors_;
    file_chooser chooser_{desk_};
    kb_document kb_;

    int new_textfile_no_ = 1;

    /// The editors of the text files that were made by New and never saved.
    std::set<wl_window> untitled_texts_;
};

} // namespace zolt
