#pragma once

#include "store/kb_value.h"

#include <string_view>
#include <system_error>
#include <vector>

namespace zolt {

/// Yes, No and Unknown; a list of options; a field for a number or a text.
enum class question_kind { boolean, listbox, edit };
inline constexpr std::size_t question_kinds = 3;

struct question {
    kb_name parameter; ///< As it is declared.
    question_kind kind = question_kind::boolean;
    std::string text;
    std::vector<std::string> options; ///< The texts of a list, in the order of the declaration.
    std::string picture;              ///< Empty for none.

    bool operator==(const question&) const = default;
};

enum class part_kind { text, picture };

struct advice_part {
    part_kind kind = part_kind::text;
    std::string text; ///< Of a picture, its name.

    auto operator<=>(const advice_part&) const = default;
};

/// What one advice window shows. No text is empty, and no two texts follow each other.
using advice_parts = std::vector<advice_part>;

enum class advice_mode { log, nolog };
enum class advice_reply { go_on, stop };

enum class dialog_line { question, answer };

/// Everything outside itself that a consultation acts on, message boxes aside: the desktop in the
/// program, a script in a test.
///
/// While a call waits for the user, the knowledge base must not be changed nor the consultation
/// cleared, except by the two operations of a chain.
class consultation_host {
public:
    virtual ~consultation_host() = default;

    /// Opens the dialog and returns at once; the answer comes through `consultation`. A dialog that
    /// is open for the same question stays as it is, any other is closed first.
    virtual void open_question_dialog(const question& asked) = 0;

    /// Does nothing when none is open.
    virtual void close_question_dialog() = 0;

    /// Whether a question dialog is open, which Stop closes while the question stays pending.
    [[nodiscard]] virtual bool question_dialog_open() const = 0;

    /// Waits for the user. There is at least one part.
    virtual advice_reply show_advice(const advice_parts& parts, advice_mode mode) = 0;

    /// A finished line for the dialog log, the speaker's name included.
    virtual void log_question_answer(dialog_line kind, std::string_view text) = 0;

    virtual void set_status_right(std::string_view text) = 0;

    /// Before a chain drops the knowledge base: offers to save whatever has changed. Fails when the
    /// user cancels or the saving fails.
    [[nodiscard]] virtual bool offer_to_save_kb() = 0;

    /// Loads an existing file in place of the knowledge base, which is empty by then.
    [[nodiscard]] virtual bool load_chained_kb(const std::string& path) = 0;

    /// `rt_read_text` and `rt_write_text`, while the user is told that a file is read or written.
    /// Both raise `rt_error`.
    virtual std::string read_file(const std::string& path) = 0;
    virtual void write_file(const std::string& path, std::string_view text) = 0;

    /// Waits for the user.
    virtual void show_file_text(std::string_view text, std::string_view path) = 0;

    /// The path is the one that the knowledge base wrote when no such file was found.
    virtual void open_help(const std::string& path, int context) = 0;

    /// `rt_start_program`, `rt_open_terminal` and `rt_speaker_tone`.
    [[nodiscard]] virtual std::error_code start_program(const std::vector<std::string>& words) = 0;
    [[nodiscard]] virtual std::error_code open_terminal() = 0;
    virtual void sound_tone(int hundredths, int hertz) = 0;
};

} // namespace zolt
