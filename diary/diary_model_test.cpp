/*
 * Checks the ring of day slots and the shown day's list, which shares its entries with a slot.
 * Tests fill slots directly through PutDay, show a day with LoadDay, then run GetEntry, StoreDay,
 * CompactDay or the freeing calls and compare the chains left behind. Order matters: rows added to
 * a day whose slot was empty belong to the shown list until StoreDay ties them to the slot, and
 * CompactDay then works on that slot. The month window and the cleaning of entry text are checked
 * without chains.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diary/diary.h"
#include "diary/testing/chains.h"

namespace quimb {
namespace {

// Starts at the slot's own link, so the first assignment replaces whatever the slot held. An empty
// list of values leaves the slot as it was.
void PutDay(Diary& d, int slot, const std::vector<E>& es) {
    EntryLink* link = &d.DiarySlots[slot];
    for (const E& e : es) {
        *link = Diary::NewEntry();
        (*link)->Locked = e.Locked;
        (*link)->EventType = e.EventType;
        (*link)->Time = e.Time;
        (*link)->Text = e.Text;
        link = &(*link)->Next;
    }
}

// A month takes 32 slots, so the index is (month - 1) * 32 + day - 1. Day 32 of December gives 11
// * 32 + 31 = 383, the end of the ring.
TEST(DiaryModel, SlotIndexCoversTheRing) {
    EXPECT_EQ(SlotIndex(1, 1), 0);
    EXPECT_EQ(SlotIndex(1, 2), 1);
    EXPECT_EQ(SlotIndex(2, 1), 32);
    EXPECT_EQ(SlotIndex(12, 32), 383);
}

// The sort must be stable, since entries with equal times keep the order in which they were
// listed. Trimming takes spaces but not tabs: "c\t " ends as "c\t".
TEST(DiaryModel, CompactDaySortsTrimsAndDropsBlanks) {
    struct Case {
        const char* name;
        std::vector<E> in, out;
    };
    const std::vector<Case> cases = {
        {"by time, untimed first",
         {{0, 1, 1230, "c"}, {0, 1, 0, "a"}, {0, 1, 900, "b"}},
         {{0, 1, 0, "a"}, {0, 1, 900, "b"}, {0, 1, 1230, "c"}}},
        {"blank between two",
         {{0, 0, 1500, "late"}, {1, 2, 800, ""}, {0, 0, 700, "early"}},
         {{0, 0, 700, "early"}, {0, 0, 1500, "late"}}},
        {"only spaces is blank", {{0, 1, 900, "   "}, {0, 1, 1000, "x"}}, {{0, 1, 1000, "x"}}},
        {"equal times keep their order",
         {{0, 1, 900, "first"}, {0, 2, 800, "x"}, {0, 3, 900, "second"}, {0, 0, 900, "third"}},
         {{0, 2, 800, "x"}, {0, 1, 900, "first"}, {0, 3, 900, "second"}, {0, 0, 900, "third"}}},
        {"trailing spaces go, leading stay",
         {{0, 0, 0, "  a b  "}, {0, 0, 0, "c\t "}},
         {{0, 0, 0, "  a b"}, {0, 0, 0, "c\t"}}},
        {"all blank empties the day", {{0, 0, 0, ""}, {1, 1, 1200, " "}}, {}},
        // A damaged time must not let an entry with text go with the blanks.
        {"odd times stay before the blanks",
         {{0, 0, 0, ""}, {0, 1, 9999, "max"}, {0, 1, 65535, "wrapped"}, {0, 1, 900, "nine"}},
         {{0, 1, 900, "nine"}, {0, 1, 9999, "max"}, {0, 1, 65535, "wrapped"}}},
    };
    for (const Case& c : cases) {
        Diary d;
        PutDay(d, 40, c.in);
        d.CompactDay(40);
        EXPECT_EQ(Chain(d.DiarySlots[40].get()), c.out) << c.name;
    }
}

TEST(DiaryModel, CompactDayKeepsTheLinksSoTheShownDayFollows) {
    Diary d;
    PutDay(d, 5, {{0, 0, 1200, "noon"}, {0, 0, 800, "morning"}});
    d.LoadDay(1, 6);
    TEvents* head = d.DayList();
    d.CompactDay(5);
    // The head is still the same object, yet it now holds "morning" instead of "noon". Sorting
    // moves the contents between entries, so a pointer kept across CompactDay may show another
    // entry's text.
    EXPECT_EQ(d.DayList(), head);
    EXPECT_EQ(d.DiarySlots[5].get(), head);
    EXPECT_EQ(head->Text, "morning");
}

TEST(DiaryModel, GetEntryExtendsTheSharedDayAndCompactionTrimsIt) {
    Diary d;
    PutDay(d, SlotIndex(3, 4), {{0, 1, 900, "a"}, {0, 1, 1000, "b"}});
    d.DisplayedSlot = SlotIndex(3, 4);
    d.LoadDay(3, 4);
    // Rows count from 1, and asking for row 5 of a two-entry day appends three blank entries on
    // the way.
    TEvents* fifth = d.GetEntry(5);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(d.GetEntry(5), fifth);  // the same entry, not another one
    EXPECT_EQ(d.GetEntry(1)->Text, "a");
    EXPECT_EQ(d.GetEntry(0), nullptr);
    // The slot shares the list, so it sees the new rows at once.
    const auto all = Chain(d.DiarySlots[SlotIndex(3, 4)].get());
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[4], E{});
    // StoreDay comes before CompactDay, as the latter is given a slot and not the shown list. The
    // three blanks then go from both views at once.
    d.StoreDay(d.DisplayedSlot);
    d.CompactDay(d.DisplayedSlot);
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(3, 4)].get()).size(), 2u);
    EXPECT_EQ(Chain(d.DayList()).size(), 2u);
}

TEST(DiaryModel, RowsPaintedOnAnEmptyDayReachTheSlotOnlyWithStoreDay) {
    Diary d;
    const int slot = SlotIndex(7, 14);
    d.LoadDay(7, 14);
    EXPECT_EQ(d.DayList(), nullptr);
    // With no entry to hang on to, these 23 rows form a list of their own that the slot does not
    // see.
    for (int r = 1; r <= 23; ++r) d.GetEntry(r);
    d.GetEntry(2)->Text = "typed";
    EXPECT_EQ(d.DiarySlots[slot], nullptr);
    EXPECT_EQ(Chain(d.DayList()).size(), 23u);

    d.StoreDay(slot);
    EXPECT_EQ(d.DiarySlots[slot].get(), d.DayList());
    d.CompactDay(slot);
    EXPECT_EQ(Chain(d.DiarySlots[slot].get()), (std::vector<E>{{0, 0, 0, "typed"}}));

    // Painted but never stored: the slot stays empty and the rows go with the next load.
    d.LoadDay(7, 15);
    d.GetEntry(3);
    d.LoadDay(7, 16);
    EXPECT_EQ(d.DiarySlots[SlotIndex(7, 15)], nullptr);
}

TEST(DiaryModel, StoreDayOfAnEmptiedDayEmptiesTheSlot) {
    Diary d;
    PutDay(d, 0, {{0, 0, 0, ""}});
    d.LoadDay(1, 1);
    d.CompactDay(0);  // drops the only entry, which was the shown head
    EXPECT_EQ(d.DayList(), nullptr);
    // Compaction removed the old head, so GetEntry has to begin a new list here, and StoreDay must
    // link that list into the slot again.
    d.GetEntry(1)->Text = "new";
    d.StoreDay(0);
    EXPECT_EQ(Chain(d.DiarySlots[0].get()), (std::vector<E>{{0, 0, 0, "new"}}));
}

TEST(DiaryModel, FreeingTheShownDayLeavesNoDanglingDayList) {
    Diary d;
    PutDay(d, 10, {{0, 0, 0, "x"}, {0, 0, 0, "y"}});
    d.LoadDay(1, 11);
    d.FreeDiary();
    EXPECT_EQ(d.DayList(), nullptr);
    EXPECT_EQ(d.DiarySlots[10], nullptr);
    d.GetEntry(1)->Text = "after";  // usable again, no stale entries
    EXPECT_EQ(Chain(d.DayList()).size(), 1u);

    PutDay(d, 12, {{0, 0, 0, "a"}, {0, 0, 0, "b"}});
    d.LoadDay(1, 13);
    // Slot 12 is 13 January. Freeing from the second link on must not clear the shown list,
    // because its head is still owned by the slot.
    d.FreeChain(d.DiarySlots[12]->Next);  // the tail only: the head stays shown
    EXPECT_NE(d.DayList(), nullptr);
    EXPECT_EQ(Chain(d.DayList()).size(), 1u);
}

// If releasing an entry released its successor from within, 300,000 entries would nest as many
// calls and could exhaust the stack.
TEST(DiaryModel, AVeryLongDayIsReleasedWithoutRecursion) {
    Diary d;
    EntryLink* link = &d.DiarySlots[0];
    for (int i = 0; i < 300'000; ++i) {
        *link = Diary::NewEntry();
        link = &(*link)->Next;
    }
    d.FreeDiary();
    EXPECT_EQ(d.DiarySlots[0], nullptr);
}

// The window holds twelve months, so a month's slots stand for one year at a time. With today in
// January 2025, December means 2024, and December 2025 must be refused.
TEST(DiaryModel, WindowIsThePreviousMonthAndTheTenAhead) {
    Diary d;
    d.TodayYear = 2025;
    d.TodayMonth = 1;
    d.TodayDay = 15;
    struct Case {
        int year, month;
        bool in;
    };
    for (const Case& c : {Case{2024, 11, false}, Case{2024, 12, true}, Case{2025, 1, true},
                          Case{2025, 11, true}, Case{2025, 12, false}, Case{2026, 1, false}})
        EXPECT_EQ(d.InDiaryWindow(c.year, c.month), c.in) << c.year << "-" << c.month;
    d.TodayMonth = 12;  // across the turn of the year
    EXPECT_TRUE(d.InDiaryWindow(2025, 11));
    EXPECT_TRUE(d.InDiaryWindow(2026, 10));
    EXPECT_FALSE(d.InDiaryWindow(2026, 11));
}

// CR, LF and 0x1A become one space apiece, so "\r\n" leaves two. Nothing is trimmed, and tabs,
// other control bytes and high bytes pass through.
TEST(DiaryModel, CleanEntryTextKeepsEveryEntryOnOneLine) {
    // The literal is split because a "c" straight after \x1A would be read as another hex digit.
    EXPECT_EQ(CleanEntryText("a\r\nb\x1A"
                             "c"),
              "a  b c");
    EXPECT_EQ(CleanEntryText("\nDentist\r"), " Dentist ");
    const std::string keep = "Tab\there \xC8\xE6\xFF\x01";
    EXPECT_EQ(CleanEntryText(keep), keep);
}

}  // namespace
}  // namespace quimb
