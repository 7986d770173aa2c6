#pragma once

#include "platform/rt/text.h"
#include "platform/rt/utility.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zolt {

/// A name with its hash, so that one name can be looked up in several indexes and hashed once.
struct name_key {
    explicit name_key(std::string_view text)
        : name(text), hash(rt_nocase_hash()(text) * std::uint64_t{0x9E3779B97F4A7C15} | 1U) {}

    std::string_view name;
    /// Never 0. The multiplier scatters names that differ only in their last character.
    std::uint64_t hash;
};

/// Finds iterators by the `name` of what they point to, whatever its letter case.
///
/// A consultation spends most of its time looking names up, and that time goes into cache misses.
/// So this is one array with linear probing, where `std::unordered_map` would follow two more
/// pointers for each lookup and allocate for each name.
template <class Place>
class name_index {
public:
    name_index() = default;
    name_index(name_index&& other) noexcept { *this = std::move(other); }
    name_index& operator=(name_index&& other) noexcept {
        slots_ = std::exchange(other.slots_, {});
        count_ = std::exchange(other.count_, 0);
        return *this;
    }

    /// Null when there is none.
    const Place* find(const name_key& key) const {
        const std::optional<std::size_t> found = slot_of(key);
        return found ? at(*found) : nullptr;
    }

    /// The slot of the name, below `slot_count()`. It stays while no name is added or removed.
    std::optional<std::size_t> slot_of(const name_key& key) const {
        if (count_ == 0)
            return std::nullopt;
        const std::size_t found = position(key);
        return slots_[found].used() ? std::optional(found) : std::nullopt;
    }
    std::size_t slot_count() const { return slots_.size(); }

    /// Null for a free slot.
    const Place* at(std::size_t slot) const {
        return slots_[slot].used() ? &slots_[slot].place : nullptr;
    }

    /// Starts to load the slot where a lookup of the name begins.
    void prefetch(const name_key& key) const {
        if (!slots_.empty())
            rt_prefetch(&slots_[home(key.hash)]);
    }

    /// The place of the first name with that hash, which may be another name; null when there is
    /// none. Only for starting loads early: a lookup must compare the names.
    const Place* peek(const name_key& key) const {
        if (count_ == 0)
            return nullptr;
        for (std::size_t at = home(key.hash); slots_[at].used(); at = wrap(at + 1)) {
            if (slots_[at].hash == key.hash)
                return &slots_[at].place;
        }
        return nullptr;
    }

    /// Gives the place that was entered under that name before, if any.
    std::optional<Place> replace(Place added) {
        if (2 * (count_ + 1) > slots_.size())
            grow();
        const name_key key(added->name);
        const slot old = std::exchange(slots_[position(key)], {key.hash, added});
        count_ += !old.used();
        return old.used() ? std::optional(old.place) : std::nullopt;
    }

    std::optional<Place> remove(std::string_view name) {
        if (count_ == 0)
            return std::nullopt;
        std::size_t gap = position(name_key(name));
        const slot removed = slots_[gap];
        if (!removed.used())
            return std::nullopt;
        // A search ends at a free slot, so what had to pass this one moves up into it.
        for (std::size_t next = wrap(gap + 1); slots_[next].used(); next = wrap(next + 1)) {
            if (wrap(next - home(slots_[next].hash)) >= wrap(next - gap))
                slots_[std::exchange(gap, next)] = slots_[next];
        }
        slots_[gap] = {};
        --count_;
        return removed.place;
    }

    void clear() {
        std::ranges::fill(slots_, slot{});
        count_ = 0;
    }

private:
    struct slot {
        std::uint64_t hash = 0;
        Place place{};

        bool used() const { return hash != 0; }
    };

    std::size_t wrap(std::size_t index) const { return index & (slots_.size() - 1); }
    std::size_t home(std::uint64_t hash) const { return wrap(hash >> 32U); }

    /// Of the name's slot, or of the free one that it would take.
    std::size_t position(const name_key& key) const {
        std::size_t at = home(key.hash);
        while (slots_[at].used() && (slots_[at].hash != key.hash ||
                                     !rt_nocase_equal()(slots_[at].place->name, key.name)))
            at = wrap(at + 1);
        return at;
    }

    /// Of a free slot for a name that is not in the index.
    std::size_t free_position(std::uint64_t hash) const {
        std::size_t at = home(hash);
        while (slots_[at].used())
            at = wrap(at + 1);
        return at;
    }

    void grow() {
        const std::size_t size = std::max<std::size_t>(16, 2 * slots_.size());
        for (const slot& moved : std::exchange(slots_, std::vector<slot>(size))) {
            if (moved.used())
                slots_[free_position(moved.hash)] = moved;
        }
    }

    std::vector<slot> slots_; ///< A power of two of them, at most half in use.
    std::size_t count_ = 0;
};

} // namespace zolt
