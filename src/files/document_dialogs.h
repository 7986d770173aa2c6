#pragma once

// The questions that New, Open and Save ask before they can start. Each fails on Cancel.

#include "explain/log_file.h"
#include "store/config_facts.h"

namespace zolt {

enum class document_kind { kb, log, textfile };

[[nodiscard]] std::optional<document_kind> ask_new_document_kind();

/// What a new dialog log is to record.
[[nodiscard]] std::optional<log_choices> ask_dialog_parts();

enum class which { first, second };

[[nodiscard]] std::optional<which> ask_one_of_two(const config_facts& config, msg_key key1,
                                                  msg_key key2);

} // namespace zolt
