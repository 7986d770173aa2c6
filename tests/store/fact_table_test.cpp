/*
 * Runs random lookups, additions and removals on a fact_table and on a std::map side by side and
 * demands the same result at each step.
 */
#include "store/fact_table.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace zolt {
namespace {

TEST(fact_table, finds_what_a_map_finds_through_many_changes) {
    struct numbered {
        std::string name;
        int number = 0;
    };
    fact_table<numbered> table;
    std::map<std::size_t, int> expected;
    std::minstd_rand random;

    for (int step = 0; step < 20'000; ++step) {
        // With 500 keys over 20,000 steps a key is drawn about 40 times, so adding a name already
        // present happens often and must replace it, not lengthen the table.
        const std::size_t key = random() % 500;
        const numbered* found = table.find(rt_format("NAME%", key));
        ASSERT_EQ(found ? found->number : -1, expected.contains(key) ? expected[key] : -1);
        const std::optional<std::size_t> number = table.number_of(rt_format("name%", key));
        ASSERT_EQ(number ? table.numbered(*number) : nullptr, found);
        if (random() % 2 == 0) {
            table.add_back({rt_format("Name%", key), step});
            expected[key] = step;
        } else {
            ASSERT_EQ(table.remove(rt_format("name%", key)), expected.erase(key) == 1);
        }
        ASSERT_EQ(table.size(), expected.size());
    }
}

} // namespace
} // namespace zolt
