#pragma once

#include "dialogs/dialog_position.h"
#include "engine/host.h"
#include "picctl/picture_control.h"

namespace zolt {

/// The modeless dialog of one question, of any kind, with or without a picture. It is open for as
/// long as this object lives.
class question_dialog {
public:
    /// What the user wants of the consultation. Closing the dialog is its Stop.
    enum class request { answer, stop, explain, why };

    /// It may destroy the dialog.
    using request_handler = std::function<void(request)>;

    /// Opens the dialog where the last one that was given this `position` has closed.
    question_dialog(question asked, const kb_facts& kb, pictures_db& pictures,
                    dialog_position& position, request_handler on_request);
    question_dialog(const question_dialog&) = delete;
    question_dialog& operator=(const question_dialog&) = delete;
    ~question_dialog();

    const question& asked() const { return asked_; }

    void bring_to_front() const { wl_focus_window(dialog_.window()); }

    /// The answer as it stands; each of these is for one kind of question.
    truth checked_truth() const;
    [[nodiscard]] std::optional<std::size_t> selected_option() const; ///< Counted from 0.
    std::string typed_text() const;

private:
    void select_option_of(const hotspot& clicked) const;
    std::optional<request> request_of(const e_control& event) const;

    question asked_;
    const kb_facts& kb_;
    dialog_position& position_;
    tp_valuedlg dialog_;
    std::optional<picture_control> picture_;
};

} // namespace zolt
