#pragma once

#include "store/name_index.h"

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

/// Facts in order, at most one for each `name` whatever its letter case, found in constant time.
/// A fact stays at its address until it is removed or replaced.
template <class Fact>
class fact_table {
public:
    fact_table() = default;
    fact_table(fact_table&&) noexcept = default;
    fact_table& operator=(fact_table&&) noexcept = default;

    auto begin() const { return facts_.begin(); }
    auto end() const { return facts_.end(); }
    bool empty() const { return facts_.empty(); }
    std::size_t size() const { return facts_.size(); }

    /// Null when there is none. The name of the fact must not be changed.
    Fact* find(const name_key& key) { return fact_at(index_.find(key)); }
    const Fact* find(const name_key& key) const { return fact_at(index_.find(key)); }
    /// Starts a lookup that follows soon, so that it overlaps with the work before it.
    void prefetch(const name_key& key) const { index_.prefetch(key); }

    /// Probably the fact of that name, or null: see `name_index::peek`.
    const Fact* peek(const name_key& key) const { return fact_at(index_.peek(key)); }

    Fact* find(std::string_view name) { return find(name_key(name)); }
    const Fact* find(std::string_view name) const { return find(name_key(name)); }

    /// A number for each fact, below `numbers()`, that stays while the table does not change, so
    /// that a caller can keep marks of its own for the facts in an array. Not every number has a
    /// fact.
    std::optional<std::size_t> number_of(std::string_view name) const {
        return index_.slot_of(name_key(name));
    }
    std::size_t numbers() const { return index_.slot_count(); }
    /// Null for a number without a fact.
    const Fact* numbered(std::size_t number) const { return fact_at(index_.at(number)); }

    /// The names as they are stored, in order.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        result.reserve(size());
        for (const Fact& fact : facts_)
            result.push_back(fact.name);
        return result;
    }

    /// Both take the place of a fact of the same name, which leaves its old place in the order.
    Fact& add_front(Fact fact) { return insert(facts_.begin(), std::move(fact)); }
    Fact& add_back(Fact fact) { return insert(facts_.end(), std::move(fact)); }

    /// Says whether there was such a fact.
    bool remove(std::string_view name) {
        const auto removed = index_.remove(name);
        if (removed)
            facts_.erase(*removed);
        return removed.has_value();
    }

    template <class Test>
    void remove_if(Test test) {
        facts_.remove_if([&](const Fact& fact) { return test(fact) && index_.remove(fact.name); });
    }

    void clear() {
        index_.clear();
        facts_.clear();
    }

private:
    using place = typename std::list<Fact>::iterator;

    /// Null for null.
    static Fact* fact_at(const place* found) { return found ? std::to_address(*found) : nullptr; }

    Fact& insert(place before, Fact&& fact) {
        const auto added = facts_.insert(before, std::move(fact));
        if (const auto replaced = index_.replace(added))
            facts_.erase(*replaced);
        return *added;
    }

    std::list<Fact> facts_;
    name_index<place> index_;
};

} // namespace zolt
