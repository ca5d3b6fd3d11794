#include "diary/entry_key.h"

#include <gtest/gtest.h>

#include <vector>

#include "diary/testing/chains.h"

namespace quimb {
namespace {

// A day of the given entries in slot 0; returns its first entry.
const TEvents* PutDay(Diary& d, const std::vector<E>& es) {
    EntryLink* link = &d.DiarySlots[0];
    for (const E& e : es) {
        *link = Diary::NewEntry();
        (*link)->EventType = e.EventType;
        (*link)->Time = e.Time;
        (*link)->Text = e.Text;
        link = &(*link)->Next;
    }
    return d.DiarySlots[0].get();
}

TEST(EntryKey, NamesTheEntryAtARow) {
    Diary d;
    const TEvents* day = PutDay(d, {{0, 1, 2000, "Dinner"},
                                    {0, 0, 0, ""},
                                    {0, 1, 1003, "Call Ana  "},
                                    {0, 2, 1003, "Call Ana"},
                                    {0, 0, 0, "   "}});
    EXPECT_EQ(KeyOfEntry(day, 1), (EntryKey{2000, "Dinner", 1}));
    // Trailing blanks are not part of it: compaction drops them.
    EXPECT_EQ(KeyOfEntry(day, 3), (EntryKey{1003, "Call Ana", 1}));
    // The type is not part of it either: ticking an entry off leaves it the same entry.
    EXPECT_EQ(KeyOfEntry(day, 4), (EntryKey{1003, "Call Ana", 2}));
    for (int blankOrPast : {0, 2, 5, 6, -1}) EXPECT_FALSE(KeyOfEntry(day, blankOrPast).Known());
    EXPECT_FALSE(KeyOfEntry(nullptr, 1).Known());
}

TEST(EntryKey, FindsTheEntryAgainAfterCompaction) {
    struct Case {
        const char* name;
        int firedRow;     // row of the entry when its key was taken
        int expectedRow;  // its row after compaction, 0 when gone
        bool clearFirst;  // the entry was emptied before compaction
    };
    const std::vector<Case> cases = {
        {"moves up past blanks and a later entry", 3, 1, false},
        {"the second of two equal entries stays the second", 4, 2, false},
        {"an entry emptied is gone", 3, 0, true},
    };
    for (const Case& c : cases) {
        Diary d;
        PutDay(d, {{0, 1, 2000, "Dinner"},
                   {0, 0, 0, ""},
                   {0, 1, 1003, "Call Ana "},
                   {0, 1, 1003, "Call Ana"},
                   {0, 1, 1200, "Lunch"}});
        const EntryKey key = KeyOfEntry(d.DiarySlots[0].get(), c.firedRow);
        if (c.clearFirst) {
            // Both equal entries go, or the other one would stand in.
            d.DiarySlots[0]->Next->Next->Text.clear();
            d.DiarySlots[0]->Next->Next->Next->Text.clear();
        }
        d.CompactDay(0);
        EXPECT_EQ(RowOfEntry(d.DiarySlots[0].get(), key), c.expectedRow) << c.name;
    }
}

TEST(EntryKey, AnEqualEntryStandsInForOneThatWent) {
    Diary d;
    const TEvents* day =
        PutDay(d, {{0, 1, 900, "Standup"}, {0, 1, 900, "Standup"}, {0, 1, 930, "Standup"}});
    EXPECT_EQ(RowOfEntry(day, {900, "Standup", 2}), 2);
    EXPECT_EQ(RowOfEntry(day, {900, "Standup", 3}), 2);
    EXPECT_EQ(RowOfEntry(day, {930, "Standup", 1}), 3);
    EXPECT_EQ(RowOfEntry(day, {1000, "Standup", 1}), 0);
    EXPECT_EQ(RowOfEntry(day, {}), 0);
    EXPECT_EQ(RowOfEntry(nullptr, {900, "Standup", 1}), 0);
}

}  // namespace
}  // namespace quimb
