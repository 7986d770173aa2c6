#pragma once

#include "engine/consult_facts.h"
#include "platform/rt/utility.h"

#include <functional>

namespace zolt {

/// Why a turn ends. Any but `nill` is a pending stop: the turn unwinds and does nothing more.
enum class exit_status {
    nill,
    question, ///< A question waits for its answer.
    stopped,  ///< By the user, or because the knowledge base goes round in a circle.
    exit,
    chain,
};

/// The knowledge base that a chain statement names.
struct chain_target {
    std::string written; ///< Empty for the same knowledge base again.
    std::string path;
};

/// What the engine can be nested in.
enum class nesting { expression, parameter, section };

/// One run through the knowledge base. Unlike `consult_facts` it may point into the definitions.
class turn {
public:
    explicit turn(engine_state& shared) : state(shared) {}

    engine_state& state;
    exit_status status = exit_status::nill;
    chain_target chain;
    bool advised = false;

    bool stop_pending() const { return status != exit_status::nill; }

    /// Counts one more level while the result lives. When that is one too many, it reports the
    /// cycle and makes a stop pending.
    auto nest(nesting kind) {
        int& used = depth_[static_cast<std::size_t>(kind)];
        const int weight = kind == nesting::expression ? 1 : definition_weight;
        used += weight;
        if (depth_[0] + depth_[1] + depth_[2] > max_depth)
            report_cycle();
        return scope_exit([&used, weight] { used -= weight; });
    }

    /// Keeps a goal open while the result lives. Its item is only made if a question is asked.
    auto pursue(std::function<why_item()> goal) {
        goals_.push_back(std::move(goal));
        return scope_exit([this] { goals_.pop_back(); });
    }

    why_path open_goals() const;

    /// Shows advice, unless it is empty, and makes a stop pending if the user wants that.
    void show_advice(const advice_parts& parts, advice_mode mode);

    /// Tells the user that the knowledge base lacks something it names.
    void report_undefined(msg_key what, std::string_view name) const;

private:
    /// All levels share one stack, so they share one limit, counted in levels of an expression. A
    /// section may enter itself and still end, which is why a cycle is known by its depth alone.
    /// There is room for 1,000 sections, 1,000 parameters and the deepest expression all at once,
    /// and the whole fits into a stack of 8 MB in every build.
    static constexpr int max_depth = 12000;
    static constexpr int definition_weight = 3;

    void report_cycle();

    std::array<int, 3> depth_{};
    std::vector<std::function<why_item()>> goals_;
};

void show_consult_status(const engine_state& state);

} // namespace zolt
