#pragma once

#include "engine/turn.h"

namespace zolt {

/// Runs the sections of one turn, passing over what the records say has been done.
///
/// A condition or statement that fails ends its section, and the caller goes on.
class section_runner {
public:
    explicit section_runner(turn& run) : run_(run), state_(run.state) {}

    void run_start();

private:
    /// A paragraph that is running, and through `caller` those that led to it.
    struct place {
        const place* caller;
        const kb_name& section;
        stmt_no paragraph = 0;
        paragraph_record* record = nullptr;
        const kb_name* chosen_by = nullptr; ///< While it calls the section that a parameter names.
    };

    enum class paragraph_end { next, quit, failed };

    void run_section(const kb_name& name, const place* caller);
    std::vector<paragraph_record>& records_of(const kb_name& name, const place* caller);
    auto pursue_statement(const place& here, std::size_t action);
    [[nodiscard]] bool record_condition(const place& here, const expr& condition);
    paragraph_end run_actions(const place& here, const action_list& actions);

    /// Each says whether the statement has come to its end.
    bool exec_action(const place& here, const act::display& statement);
    bool exec_action(const place& here, const act::refer& statement);
    bool exec_action(const place& here, const act::refer_par& statement);
    bool exec_action(const place& here, const act::call& statement);
    static bool exec_action(const place& here, const act::quit& statement);
    bool exec_action(const place& here, const act::exit& statement);
    bool exec_action(const place& here, const act::chain& statement);
    bool exec_action(const place& here, const act::assign& statement);

    turn& run_;
    engine_state& state_;
};

/// Tells the user that a chain statement's file is missing or cannot be loaded.
void report_chain_file(const knowledge& store, std::string_view written);

} // namespace zolt
