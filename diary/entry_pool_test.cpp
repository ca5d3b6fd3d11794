#include "diary/entry_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "diary/diary.h"

namespace quimb {
namespace {

// More entries than the first block and one huge block hold, each keeping its own values;
// the room of released entries is used again rather than growing the pool.
TEST(EntryPool, EntriesAcrossBlocksKeepTheirValuesAndFreedRoomIsUsedAgain) {
    constexpr int kCount = 40'000;  // about 2.9 MB of entries
    [[maybe_unused]] const std::size_t inUse = EntryPool::BytesInUse();
    std::vector<std::unique_ptr<TEvents>> entries;
    for (int i = 0; i < kCount; ++i) {
        entries.push_back(Diary::NewEntry());
        entries.back()->Time = std::uint16_t(i % 2400);
        entries.back()->Text = "entry " + std::to_string(i);
    }
    std::set<const void*> places;
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(entries[i]->Time, i % 2400);
        ASSERT_EQ(std::string(entries[i]->Text), "entry " + std::to_string(i));
        places.insert(entries[i].get());
    }
    EXPECT_EQ(places.size(), std::size_t(kCount));

    entries.resize(kCount / 2);
    for (int i = 0; i < kCount / 2; ++i) {
        entries.push_back(Diary::NewEntry());
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_TRUE(places.count(entries.back().get())) << "a new slot while freed ones wait";
#endif
    }
#if !defined(__SANITIZE_ADDRESS__)
    // What the pool counts as in use (the memory bench reads it): the entries alive.
    EXPECT_EQ(EntryPool::BytesInUse(), inUse + kCount * EntryPool::kSlot);
    entries.resize(kCount / 4);
    EXPECT_EQ(EntryPool::BytesInUse(), inUse + kCount / 4 * EntryPool::kSlot);
#endif
}

// The window's thread and a reading thread make and release entries at the same time.
TEST(EntryPool, TwoThreadsTakeAndGiveAtOnce) {
    const auto work = [](std::uint16_t mark, bool& intact) {
        std::vector<std::unique_ptr<TEvents>> mine;
        for (int round = 0; round < 20; ++round) {
            for (int i = 0; i < 2000; ++i) {
                mine.push_back(Diary::NewEntry());
                mine.back()->Time = mark;
            }
            for (const auto& e : mine) intact = intact && e->Time == mark;
            mine.resize(mine.size() / 2);
        }
    };
    bool firstIntact = true, secondIntact = true;
    std::thread other(work, std::uint16_t(1111), std::ref(secondIntact));
    work(2222, firstIntact);
    other.join();
    EXPECT_TRUE(firstIntact);
    EXPECT_TRUE(secondIntact);
}

}  // namespace
}  // namespace quimb
