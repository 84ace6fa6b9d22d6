#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/Collections/ListExtensions.h"
#include "core/Collections/LockableList.h"

namespace {

TEST(LockableListPopFirst, TakesTheFirstElement) {
    LockableList<char> list{'a', 'b'};
    EXPECT_EQ(ListExtensions::PopFirst(list), 'a');
    EXPECT_EQ(static_cast<const std::vector<char>&>(list), std::vector<char>{'b'});
}

TEST(LockableListPopFirst, EmptyListIsOutOfRangeAndTheLockIsFreeAgain) {
    LockableList<int> list;
    EXPECT_THROW(ListExtensions::PopFirst(list), std::out_of_range);
    ASSERT_TRUE(list.Mutex().try_lock());
    list.Mutex().unlock();
}

TEST(LockableListPopFirst, TwoThreadsTakeEveryElementExactlyOnce) {
    constexpr int kCount = 10000;
    LockableList<int> list(kCount);
    std::iota(list.begin(), list.end(), 0);

    // Each thread pops until the list runs dry; the empty-list error ends it, which also shows
    // the lock is released when PopFirst fails.
    const auto drain = [&list](std::vector<int>& taken) {
        for (;;) {
            try {
                taken.push_back(ListExtensions::PopFirst(list));
            } catch (const std::out_of_range&) {
                return;
            }
        }
    };
    std::vector<int> first;
    std::vector<int> second;
    std::thread a(drain, std::ref(first));
    std::thread b(drain, std::ref(second));
    a.join();
    b.join();

    EXPECT_TRUE(list.empty());
    // Each thread saw the front of the list, so its own takes are in increasing order.
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    EXPECT_TRUE(std::is_sorted(second.begin(), second.end()));
    std::vector<int> all = first;
    all.insert(all.end(), second.begin(), second.end());
    std::sort(all.begin(), all.end());
    std::vector<int> expected(kCount);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(all, expected);
}

}  // namespace
