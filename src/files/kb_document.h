#pragma once

#include "editor/editor_windows.h"
#include "editor/tree_windows.h"
#include "explain/listing_windows.h"
#include "explain/title_display.h"
#include "files/file_chooser.h"
#include "picctl/pictures_db.h"

namespace zolt {

/// The life of the current knowledge base, of which there is always exactly one: its creation,
/// opening, saving and closing, with its caption and its pictures directory.
class kb_document {
public:
    /// What else belongs to a knowledge base, and comes and goes with it.
    struct companions {
        pictures_db& pictures;
        title_display& title;
        listing_windows& listings;
        editor_windows& editors;
        tree_windows& trees;
        std::function<void()> clear_consultation;
    };

    kb_document(workspace& desk, file_chooser& chooser, companions with)
        : desk_(desk), chooser_(chooser), with_(std::move(with)) {}

    /// For the start-up and for a chain, when the knowledge base is empty. `directory` is that of
    /// the pictures, if it is not the file's own. Says whether the file was loaded; if not, the
    /// knowledge base is a new one.
    bool load_or_new_kb(std::string_view directory, const std::string& file);

    /// Both close the current knowledge base first, and stop when the user keeps it.
    void new_kb();
    void open_kb(const std::string& file);

    /// Says whether the file was written.
    bool save_kb(save_mode mode);

    /// Before the knowledge base is dropped: closes its windows and offers to save what has
    /// changed. Fails when the user cancels, or when an update or the saving fails. `doing` is for
    /// the status line.
    [[nodiscard]] bool offer_to_save_kb(msg_key doing = "openkb");

private:
    bool untitled() const;
    bool close_kb(msg_key doing);
    bool load_kb(const std::string& file, std::string_view pictures_directory);
    bool read_kb(const std::string& file);
    bool write_kb(const std::string& file);
    void start_untitled(std::string_view pictures_directory = {});
    void set_current_kb(const std::string& file, msg_key status);

    workspace& desk_;
    file_chooser& chooser_;
    companions with_;
};

} // namespace zolt
