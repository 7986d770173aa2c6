#pragma once

#include "engine/run_records.h"
#include "engine/why.h"
#include "store/knowledge.h"

#include <random>

namespace zolt {

/// What the answer to a question is read as.
enum class answer_type { boolean, boolean_option, category_option, number, text };

/// The question that waits for its answer.
struct pending_question {
    kb_name parameter;
    answer_type type = answer_type::boolean;
    option_list options;
    num_range range;
};

/// The state of a consultation, its values aside. Nothing here points into the knowledge base,
/// which can be edited while a question waits.
struct consult_facts {
    /// The section of the paragraph that runs, or ran last.
    kb_name section{start_section};

    /// The parameter whose value was looked for last.
    std::optional<kb_name> cur_vid;

    why_path p_list;
    sect_trace s_list;
    run_records records;
};

/// What the parts of the engine share.
struct engine_state : knowledge {
    consultation_host& host;
    consult_facts facts;
    std::optional<pending_question> pending;
    advice_book advice;
    std::mt19937 generator{std::random_device()()};
};

} // namespace zolt
