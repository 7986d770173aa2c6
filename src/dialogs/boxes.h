#pragma once

#include "store/reports.h"

namespace zolt {

/// Shows the boxes of `reports` on the screen.
class screen_boxes : public box_display {
public:
    void info_box(std::string_view caption, std::string_view text) override;
    void stop_box(std::string_view text) override;
};

enum class answer { yes, no, cancel };

/// Escape and the close box count as Cancel, or as No where there is none.
[[nodiscard]] answer ask_yes_no_cancel(const config_facts& config, std::string_view question);
[[nodiscard]] bool ask_yes_no(const config_facts& config, std::string_view question);

/// Shows the text of a file, captioned with its name.
void show_file_text(std::string_view text, std::string_view file);

} // namespace zolt
