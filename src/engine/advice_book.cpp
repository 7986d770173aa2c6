/*
 * Collects the advice of a consultation and gives it back as one list of parts. Entries belong to
 * pages, and a clock stamped on a page when it is made and again when it is closed decides the
 * order of display. A What if moves the entries aside, so that what later runs give can be
 * compared with them.
 */
#include "engine/advice_book.h"

#include "platform/rt/text.h"

#include <algorithm>
#include <utility>

namespace zolt {
namespace {

void append_on_new_line(advice_parts& parts, const advice_parts& added) {
    append_part(parts, {part_kind::text, "\n"});
    for (const advice_part& part : added)
        append_part(parts, part);
}

} // namespace

void append_part(advice_parts& parts, advice_part added) {
    const bool is_text = added.kind == part_kind::text;
    if (is_text && !parts.empty() && parts.back().kind == part_kind::text)
        parts.back().text += added.text;
    else if (!is_text || !added.text.empty())
        parts.push_back(std::move(added));
}

void advice_book::add(std::optional<page>& on, std::string_view section, stmt_no paragraph,
                      std::size_t statement, const advice_parts& parts) {
    // The text is part of the key, so a statement whose advice comes out different is noted again.
    if (!by_statement_.emplace(rt_lower(section), paragraph, statement, parts).second)
        return;
    if (!on) {
        on = closed_at_.size();
        closed_at_.push_back(++clock_);
    }
    given_.push_back({*on, parts});
}

advice_parts advice_book::last_advice() const {
    std::vector<entry> ordered = given_;
    // If page 0 is made at 1, page 1 made at 2 and closed at 3, and page 0 closed at 4, then page
    // 0 comes first. Stability keeps the order within a page.
    std::ranges::stable_sort(ordered, std::greater(),
                             [&](const entry& advice) { return closed_at_[advice.on]; });
    advice_parts parts;
    for (const entry& advice : ordered)
        append_on_new_line(parts, advice.parts);
    return parts;
}

void advice_book::start_what_if() {
    for (entry& advice : given_)
        earlier_.push_back(std::move(advice.parts));
    given_.clear();
    by_statement_.clear();
    closed_at_.clear();
}

advice_parts advice_book::take_no_longer_applying() {
    if (earlier_.empty())
        return {};
    // Advice is what it says: it still applies when another statement has given it this time.
    std::set<advice_parts> left_out;
    for (const entry& advice : given_)
        left_out.insert(advice.parts);

    advice_parts parts;
    for (const advice_parts& advice : std::exchange(earlier_, {})) {
        // The insert also drops an advice that was held twice.
        if (left_out.insert(advice).second)
            append_on_new_line(parts, advice);
    }
    return parts;
}

} // namespace zolt
