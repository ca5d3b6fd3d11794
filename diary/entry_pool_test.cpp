#include "diary/entry_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "diary/diary.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

#include <cstring>
#endif

namespace quimb {
namespace {

// More entries than the first block and one huge block hold, each keeping its own values
// and reached through its number; the room of released entries is used again rather than
// growing the pool.
TEST(EntryPool, EntriesAcrossBlocksKeepTheirValuesAndFreedRoomIsUsedAgain) {
    constexpr int kCount = 40'000;  // about 2.7 MB of entries
    [[maybe_unused]] const std::size_t inUse = EntryPool::BytesInUse();
    std::vector<EntryLink> entries;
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
        // The number found from the address is the one the link holds.
        ASSERT_EQ(EntryPool::At(EntryPool::NumberOf(entries[i].get())), entries[i].get());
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

// A day of more entries than a block holds: its chain runs across blocks, and
// moving, releasing and resetting links keep every entry owned exactly once.
TEST(EntryLink, ALongChainAcrossBlocksMovesAndGoesWhole) {
    constexpr int kCount = 70'000;  // more than two huge blocks of slots
    [[maybe_unused]] const std::size_t inUse = EntryPool::BytesInUse();
    EntryLink head;
    EntryLink* tail = &head;
    for (int i = 0; i < kCount; ++i) {
        *tail = Diary::NewEntry();
        (*tail)->Time = std::uint16_t(i % 2400);
        tail = &(*tail)->Next;
    }
    EXPECT_TRUE(*tail == nullptr);
    EXPECT_FALSE(*tail);

    // An entry's link moved away and back: the chain is as it was.
    EntryLink moved = std::move(head);
    EXPECT_FALSE(head);
    head = std::move(moved);
    head = std::move(head);  // a self-move keeps the chain
    int n = 0;
    for (const TEvents* e = head.get(); e; e = e->Next.get(), ++n) ASSERT_EQ(e->Time, n % 2400);
    EXPECT_EQ(n, kCount);

    // The second half released to a raw pointer and taken back by another link.
    TEvents* middle = head.get();
    for (int i = 1; i < kCount / 2; ++i) middle = middle->Next.get();
    TEvents* rest = middle->Next.release();
    EXPECT_FALSE(middle->Next);
    EntryLink other;
    other.reset(rest);
    EXPECT_EQ(other.get(), rest);
    EXPECT_EQ(other->Time, (kCount / 2) % 2400);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(EntryPool::BytesInUse(), inUse + kCount * EntryPool::kSlot);
#endif

    // Release of a long chain in a loop (no recursion) gives every slot back.
    head.reset();
    EXPECT_EQ(head.get(), nullptr);
    other = nullptr;
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(EntryPool::BytesInUse(), inUse);
#endif
}

// Entries made on a reading thread (a diary read beside the window) are used, changed
// and released on this one, while this one makes entries of its own.
TEST(EntryLink, EntriesMadeOnAnotherThreadAreUsedHere) {
    std::unique_ptr<Diary> read;
    std::thread reader([&read] {
        auto d = std::make_unique<Diary>();
        std::string bytes;
        for (int slot = 0; slot < SlotCount; ++slot) {
            for (int i = 0; i < 100; ++i)
                bytes += "01" + std::to_string(1000 + i) + "slot " + std::to_string(slot) + "\r\n";
            bytes += "\xFF\r\n";
        }
        d->ReadDiaryBytes(bytes);
        read = std::move(d);
    });
    std::vector<EntryLink> mine;
    for (int i = 0; i < 20'000; ++i) {
        mine.push_back(Diary::NewEntry());
        mine.back()->Id = std::uint32_t(i);
    }
    reader.join();
    for (int slot = 0; slot < SlotCount; ++slot) {
        int n = 0;
        for (TEvents* e = read->DiarySlots[slot].get(); e; e = e->Next.get(), ++n) {
            ASSERT_EQ(std::string(e->Text), "slot " + std::to_string(slot));
            ASSERT_EQ(e->Time, 1000 + n);
            e->Text = "seen";
        }
        ASSERT_EQ(n, 100);
    }
    for (int i = 0; i < 20'000; ++i) ASSERT_EQ(mine[i]->Id, std::uint32_t(i));
    // Its entries released here leave room for both threads' next ones.
    read.reset();
    mine.clear();
}

// The window's thread and a reading thread make and release entries at the same time.
TEST(EntryPool, TwoThreadsTakeAndGiveAtOnce) {
    const auto work = [](std::uint16_t mark, bool& intact) {
        std::vector<EntryLink> mine;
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

#if defined(__SANITIZE_ADDRESS__)
// A chain that nothing owns any more, its address kept where the leak checker does not
// look for one.
[[gnu::noinline]] std::uintptr_t LoseAChain() {
    EntryLink head = Diary::NewEntry();
    head->Next = Diary::NewEntry();
    return reinterpret_cast<std::uintptr_t>(head.release()) ^ ~std::uintptr_t(0);
}

// Links hold numbers, yet the sanitizer build still tells entries that nothing owns and
// entries used after their release, also through a link that outlived its entry.
TEST(EntryLink, TheSanitizerSeesLostAndReleasedEntries) {
    const std::uintptr_t lost = LoseAChain();
    EXPECT_NE(__lsan_do_recoverable_leak_check(), 0);
    EntryLink found;
    found.reset(reinterpret_cast<TEvents*>(lost ^ ~std::uintptr_t(0)));
    EXPECT_TRUE(found->Next);

    EXPECT_DEATH(
        {
            EntryLink head = Diary::NewEntry();
            alignas(EntryLink) unsigned char stale[sizeof(EntryLink)];
            std::memcpy(stale, static_cast<void*>(&head), sizeof head);
            head.reset();
            std::printf("%d\n", reinterpret_cast<EntryLink*>(stale)->get()->Time);
        },
        "heap-use-after-free");
}
#endif

}  // namespace
}  // namespace quimb
