#pragma once

#include "engine/consult_facts.h"
#include "platform/rt/stack.h"
#include "platform/rt/utility.h"

#include <vector>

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

/// How to make the Why item of a goal that is open.
struct goal_maker {
    const void* context;
    why_item (*make)(const void* context);
};

/// Holds the maker of a goal's item and keeps the goal open while it lives. Many goals open and
/// close for each one whose item is made, so this neither allocates nor calls anything to close.
template <class Make>
class [[nodiscard]] open_goal {
public:
    open_goal(std::vector<goal_maker>& goals, Make make) : goals_(goals), make_(std::move(make)) {
        // Returned without a copy, so the goal stays where the caller keeps it.
        goals_.push_back({this, [](const void* context) -> why_item {
                              return static_cast<const open_goal*>(context)->make_();
                          }});
    }
    open_goal(const open_goal&) = delete;
    open_goal& operator=(const open_goal&) = delete;
    ~open_goal() { goals_.pop_back(); }

private:
    std::vector<goal_maker>& goals_;
    Make make_;
};

/// How far a lookahead has come: the memory of the named step has been asked for.
enum class lookahead_step { slot, definition, rules, done };

/// A parameter whose value will be looked for once the work before it is done.
struct lookahead {
    explicit lookahead(name_key name) : key(name) {}

    name_key key;
    lookahead_step step = lookahead_step::slot;

    /// Probably the definition of that name: see `fact_table::peek`.
    const vars* parameter = nullptr;
};

/// What the engine can be nested in.
enum class nesting { parameter, section };

/// One run through the knowledge base. Unlike `consult_facts` it may point into the definitions.
class turn {
public:
    explicit turn(engine_state& shared) : state(shared) {}

    engine_state& state;
    exit_status status = exit_status::nill;
    chain_target chain;
    bool advised = false;

    /// The innermost last. They only load memory.
    std::vector<lookahead> lookaheads;

    bool stop_pending() const { return status != exit_status::nill; }

    /// Counts one more level while the result lives. When that is one too many, it reports the
    /// cycle and makes a stop pending.
    auto nest(nesting kind) {
        int& depth = kind == nesting::section ? sections_ : parameters_;
        if (++depth > max_depth)
            report_cycle();
        check_stack();
        return scope_exit([&depth] { --depth; });
    }

    /// Likewise for a level that is not counted, when it would leave too little of the stack.
    void check_stack() {
        if (rt_stack_left() < stack_reserve)
            report_cycle();
    }

    /// Keeps a goal open while the result lives. Its item is only made if a question is asked.
    template <class Make>
    auto pursue(Make make) {
        return open_goal<Make>(goals_, std::move(make));
    }

    why_path open_goals() const;

    /// Shows advice, unless it is empty, and makes a stop pending if the user wants that.
    void show_advice(const advice_parts& parts, advice_mode mode);

    /// Tells the user that the knowledge base lacks something it names.
    void report_undefined(msg_key what, std::string_view name) const;

private:
    /// For sections, and for parameters. A section may enter itself and still end, which is why a
    /// cycle is known by its depth alone.
    static constexpr int max_depth = 5000;

    /// Each level can hold an expression of the greatest depth, so the count alone does not protect
    /// the stack. This much is kept for the windows that open at the deepest point.
    static constexpr std::size_t stack_reserve = std::size_t{512} << 10U;

    void report_cycle();

    int sections_ = 0;
    int parameters_ = 0;
    std::vector<goal_maker> goals_;
};

/// Puts the section and the parameter into the status line.
void show_consult_status(const engine_state& state);

} // namespace zolt
