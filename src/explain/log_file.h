#pragma once

// The facts of a dialog-log file: one `saveobject` for each entry, then the options.

#include "platform/rt/term.h"

namespace zolt {

/// What a log records. Exactly 1 means on; a file may hold any number, which is kept.
struct log_choices {
    std::int16_t pictures = 1;
    std::int16_t question_answer = 1;
    std::int16_t advice = 1;
    std::int16_t title = 1;

    static constexpr auto term =
        rt_record("save_log_choices", &log_choices::pictures, &log_choices::question_answer,
                  &log_choices::advice, &log_choices::title);
};

struct log_picture_name {
    std::string name;
    static constexpr auto term = rt_record("pic", &log_picture_name::name);
};

using log_content = std::variant<std::string, log_picture_name>;

struct saveobject {
    std::string kind;
    log_content content;
    static constexpr auto term = rt_record("saveobject", &saveobject::kind, &saveobject::content);
};

using log_save_fact = std::variant<saveobject, log_choices>;

} // namespace zolt
