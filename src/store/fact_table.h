#pragma once

#include "platform/rt/text.h"

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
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
    Fact* find(std::string_view name) {
        const auto entry = index_.find(name);
        return entry == index_.end() ? nullptr : &*entry->second;
    }
    const Fact* find(std::string_view name) const {
        return const_cast<fact_table*>(this)->find(name);
    }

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
        const auto entry = index_.find(name);
        if (entry == index_.end())
            return false;
        const place fact = entry->second;
        index_.erase(entry);
        facts_.erase(fact);
        return true;
    }

    template <class Test>
    void remove_if(Test test) {
        facts_.remove_if([&](const Fact& fact) { return test(fact) && index_.erase(fact.name); });
    }

    void clear() {
        index_.clear();
        facts_.clear();
    }

private:
    using place = typename std::list<Fact>::iterator;

    Fact& insert(place before, Fact&& fact) {
        const place added = facts_.insert(before, std::move(fact));
        if (!index_.try_emplace(added->name, added).second) {
            remove(added->name);
            index_.emplace(added->name, added);
        }
        return *added;
    }

    std::list<Fact> facts_;
    std::unordered_map<std::string_view, place, rt_nocase_hash, rt_nocase_equal> index_;
};

} // namespace zolt
