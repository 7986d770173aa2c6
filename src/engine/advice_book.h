#pragma once

#include "engine/host.h"
#include "store/definitions.h"

#include <optional>
#include <set>
#include <tuple>

namespace zolt {

/// Adds a part at the end, keeping the promises of `advice_parts`.
void append_part(advice_parts& parts, advice_part added);

/// The advice that a consultation has given, and that of the consultations before a What if.
class advice_book {
public:
    /// Stands for one run of a paragraph that has given advice.
    using page = std::size_t;

    /// Notes the advice of a statement, unless that statement has given the same before. The page
    /// of its paragraph is made when it is first needed.
    void add(std::optional<page>& on, std::string_view section, stmt_no paragraph,
             std::size_t statement, const advice_parts& parts);

    /// The run has left the paragraph, whether it came to its end or not.
    void close(page left) { closed_at_[left] = ++clock_; }

    /// All advice, each on a new line: the paragraph that was left last comes first.
    advice_parts last_advice() const;

    /// Begins anew, and holds what was given so far against what will be given.
    void start_what_if();

    /// The advice from before What if that has not been given again, each on a new line, in the
    /// order in which it was first given. It is handed out once.
    advice_parts take_no_longer_applying();

private:
    struct entry {
        page on = 0;
        advice_parts parts;
    };

    std::vector<entry> given_;
    std::set<std::tuple<std::string, stmt_no, std::size_t, advice_parts>> by_statement_;
    std::vector<std::size_t> closed_at_;
    std::size_t clock_ = 0;
    std::vector<advice_parts> earlier_;
};

} // namespace zolt
