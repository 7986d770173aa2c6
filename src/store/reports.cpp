/*
 * Shows messages and errors in boxes through the display, taking captions from the configured
 * texts, and runs file operations with a limited number of retries. The two retry loops share one
 * rule for which errors deserve another try, but one shows a box at each failure and the other
 * only at the last.
 */
#include "store/reports.h"

#include "platform/rt/file.h"

namespace zolt {
namespace {

// A file that stays locked must not hold the user in an endless row of boxes.
constexpr int max_tries = 3;

// Tries count from 1, so a file that stays busy passes at 1 and 2 and fails at 3: the operation
// runs three times at most.
bool worth_retrying(rt_code code, int tries) {
    return tries < max_tries && (code == rt_code::file_busy || code == rt_code::access_denied);
}

} // namespace

// The callback keeps a pointer to this object, so the object must outlive any notice that the
// table sends.
reports::reports(config_facts& config, box_display& display) : config_(config), display_(display) {
    config.on_missing_key([this](const std::string& notice) { msg_box(notice); });
}

void reports::msg_box(std::string_view text) const {
    display_.info_box(config_.txt1_text("headtitle").value_or(""), text);
}

void reports::error_box(std::string_view text) const {
    display_.info_box(config_.txt1_text("error").value_or("ZOLT"), text);
}

void reports::show_runtime_error(rt_code code) const {
    error_box(rt_texts_of_error(code, error_filename_).what);
}

void reports::show_file_error(std::string_view file, rt_code code) const {
    const rt_error_texts texts = rt_texts_of_error(code, error_filename_);
    error_box(rt_format("%\n%\n%", file, texts.what, texts.remedy));
}

void reports::report_consult_error(std::string_view file, const rt_error& error) const {
    error_box(rt_format("Errorcode:%,In file:%, Pos:% Msg:%", static_cast<int>(error.code()), file,
                        error.position(), rt_texts_of_error(error.code(), error_filename_).what));
}

bool reports::file_error_retry(std::string_view file,
                               const std::function<void()>& operation) const {
    for (int tries = 1;; ++tries) {
        try {
            operation();
            return true;
        } catch (const rt_error& error) {
            // The box comes before the decision, so the final failure is shown too, and the wait
            // for the user is the only pause between tries.
            show_file_error(file, error.code());
            if (!worth_retrying(error.code(), tries))
                return false;
        }
    }
}

bool reports::write_text_file_retry(const std::string& file, std::string_view text) const {
    return file_error_retry(file, [&] { rt_write_text(file, text); });
}

bool reports::load_facts_file(const std::string& file,
                              const std::function<void(std::string_view)>& load) const {
    for (int tries = 1;; ++tries) {
        try {
            // Both steps are inside the try, so a retry would also run load again from the start.
            // A fault with any other code is reported at once.
            load(rt_read_text(file));
            return true;
        } catch (const rt_error& error) {
            if (!worth_retrying(error.code(), tries)) {
                report_consult_error(file, error);
                return false;
            }
        }
    }
}

} // namespace zolt
