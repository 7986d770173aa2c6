#pragma once

#include "dialogs/workspace.h"
#include "files/document_dialogs.h"
#include "platform/wl/standard_dialogs.h"

namespace zolt {

enum class save_mode { save, save_as };

/// The file dialogs of Open and Save, which start where the last file was chosen. The status line
/// says what the file is wanted for, and that the dialog was cancelled.
class file_chooser {
public:
    explicit file_chooser(workspace& desk) : desk_(desk) {}

    [[nodiscard]] std::optional<std::string> ask_open_name();

    /// The file that a document is to be written to: its own, unless it is untitled or the user
    /// wants another.
    [[nodiscard]] std::optional<std::string>
    choose_save_name(document_kind kind, save_mode mode, const std::string& name, bool untitled);

private:
    using dialog = std::function<std::optional<std::string>(wl_file_request)>;
    std::optional<std::string> ask(const std::string& title, const std::string& status,
                                   const dialog& run);

    workspace& desk_;
    std::string mru_dir_;
};

} // namespace zolt
