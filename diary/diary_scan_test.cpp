/*
 * Checks the walk over the diary's window and the overdue count built on it. ScanStart sets the
 * position and repeated ScanNext calls move it, leaving date, slot, row, entry and moment in the
 * diary's own Scan fields, which the tests read after a call that returned true. CountOverdue uses
 * the same fields, so it restarts the walk and disturbs any scan in progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diary/diary.h"

namespace quimb {
namespace {

// Appends without sorting, so the scan meets a day's entries in the order they were added.
TEvents* Add(Diary& d, int month, int day, std::uint16_t time, std::string text,
             std::uint8_t type = etAlarm) {
    EntryLink* link = &d.DiarySlots[SlotIndex(month, day)];
    while (*link) link = &(*link)->Next;
    *link = Diary::NewEntry();
    (*link)->Time = time;
    (*link)->Text = std::move(text);
    (*link)->EventType = type;
    return link->get();
}

void SetToday(Diary& d, int y, int m, int day) {
    d.TodayYear = std::uint16_t(y);
    d.TodayMonth = std::uint16_t(m);
    d.TodayDay = std::uint16_t(day);
}

struct Visit {
    int year, month, day, row;
    std::string text;
    bool operator==(const Visit&) const = default;
};

// Runs one scan to its end; a start of 0 means the beginning of the window. At each stop ScanSlot
// must agree with the month and day reported.
std::vector<Visit> Scan(Diary& d, TDateTime from) {
    std::vector<Visit> out;
    d.ScanStart(from);
    while (d.ScanNext()) {
        EXPECT_EQ(d.ScanSlot, SlotIndex(d.ScanMonth, d.ScanDay));
        out.push_back(
            {d.ScanYear, d.ScanMonth, d.ScanDay, d.ScanRow, std::string(d.ScanEntry->Text)});
    }
    return out;
}

TEST(DiaryScan, AnEmptyDiaryEndsAtOnceAndCountsNothing) {
    Diary d;
    SetToday(d, 2025, 1, 15);
    d.ScanStart(0);
    EXPECT_FALSE(d.ScanNext());
    // A stale count shows that CountOverdue resets it even when there is nothing to visit.
    d.OverdueCount = 7;
    d.CountOverdue(EncodeDate(2025, 1, 15) + EncodeTime(12, 0));
    EXPECT_EQ(d.OverdueCount, 0);
    EXPECT_EQ(d.OverdueText(), "0 Overdue Events");
    d.OverdueCount = 3;
    EXPECT_EQ(d.OverdueText(), "3 Overdue Events");
    // Before the first tick the month is the setting's 99: nothing to visit, nothing read out of
    // the ring.
    Add(d, 1, 1, 0, "x");
    // ScanStart turns 99 into 98, and ScanNext refuses that month before it computes a slot.
    d.TodayMonth = 99;
    d.ScanStart(0);
    EXPECT_FALSE(d.ScanNext());
}

// December's slots lie last in the ring but come first here, as December 2024 opens the window.
// Stepping past 31 November reaches December 2025, which is outside, and ends the scan. Within a
// day the list order counts, so 1000 is met before 900.
TEST(DiaryScan, VisitsTheWindowInDateOrderWithEachDaysYear) {
    Diary d;
    SetToday(d, 2025, 1, 15);
    Add(d, 11, 30, 0, "last day of the window");
    Add(d, 1, 3, 800, "january");
    Add(d, 12, 5, 1000, "december before");
    Add(d, 12, 5, 900, "same day, list order");
    Add(d, 1, 32, 0, "day 32 is never visited");
    Add(d, 2, 29, 0, "no such day in 2025");
    EXPECT_EQ(Scan(d, 0), (std::vector<Visit>{{2024, 12, 5, 1, "december before"},
                                              {2024, 12, 5, 2, "same day, list order"},
                                              {2025, 1, 3, 1, "january"},
                                              {2025, 2, 29, 1, "no such day in 2025"},
                                              {2025, 11, 30, 1, "last day of the window"}}));
    d.ScanStart(0);
    ASSERT_TRUE(d.ScanNext());
    EXPECT_EQ(d.ScanDateTime, EncodeDate(2024, 12, 5) + EncodeTime(10, 0));
}

// ScanRow matches the row in the day's grid, so the two blanks put "second" on row 4. The count
// starts again on 11 June.
TEST(DiaryScan, RowsCountTheBlankEntriesPassedOver) {
    Diary d;
    SetToday(d, 2025, 6, 1);
    Add(d, 6, 10, 900, "first");
    Add(d, 6, 10, 0, "");
    Add(d, 6, 10, 0, "");
    Add(d, 6, 10, 1000, "second");
    Add(d, 6, 11, 0, "");
    Add(d, 6, 11, 1100, "next day");
    EXPECT_EQ(Scan(d, 0), (std::vector<Visit>{{2025, 6, 10, 1, "first"},
                                              {2025, 6, 10, 4, "second"},
                                              {2025, 6, 11, 2, "next day"}}));
}

// The time of the start date is ignored: 15:00 still finds the untimed entry of 20 November.
// ScanStart steps back to day 19, because ScanNext moves on before it looks.
TEST(DiaryScan, AStartDateBeginsOnItsDayAndTheWindowsEndStopsIt) {
    Diary d;
    SetToday(d, 2025, 1, 15);
    Add(d, 11, 19, 0, "before the start");
    Add(d, 11, 20, 0, "start day");
    Add(d, 11, 31, 0, "31 November is a slot too");
    Add(d, 12, 1, 0, "stands for December 2024");
    EXPECT_EQ(Scan(d, EncodeDate(2025, 11, 20) + EncodeTime(15, 0)),
              (std::vector<Visit>{{2025, 11, 20, 1, "start day"},
                                  {2025, 11, 31, 1, "31 November is a slot too"}}));
}

// The date is cut to the month's last day and the time to a valid one: 975 reads as hour 9, minute
// 75 and becomes 09:59, while 2500 has hour 25 and becomes 23:59.
TEST(DiaryScan, DaysAndTimesThatDoNotExistTakeTheNearestMoment) {
    struct Case {
        int month, day;
        std::uint16_t time;
        TDateTime expected;
    };
    for (const Case& c : {Case{2, 29, 1000, EncodeDate(2025, 2, 28) + EncodeTime(10, 0)},
                          Case{2, 31, 0, EncodeDate(2025, 2, 28)},
                          Case{4, 31, 830, EncodeDate(2025, 4, 30) + EncodeTime(8, 30)},
                          Case{3, 10, 975, EncodeDate(2025, 3, 10) + EncodeTime(9, 59)},
                          Case{3, 10, 2500, EncodeDate(2025, 3, 10) + EncodeTime(23, 59)}}) {
        Diary d;
        SetToday(d, 2025, 3, 1);
        Add(d, c.month, c.day, c.time, "x");
        d.ScanStart(0);
        ASSERT_TRUE(d.ScanNext());
        EXPECT_EQ(d.ScanDateTime, c.expected) << c.month << "/" << c.day << " " << c.time;
    }
}

// An alarm counts when its moment lies strictly before now, so 11:59 counts at noon and 12:00 does
// not. An untimed entry stands for midnight and is overdue for the whole of its day.
TEST(DiaryScan, CountOverdueCountsPastAlarmsOnly) {
    const TDateTime now = EncodeDate(2025, 1, 15) + EncodeTime(12, 0);
    struct Case {
        const char* name;
        int month, day;
        std::uint16_t time;
        std::uint8_t type;
        int count;
    };
    const std::vector<Case> cases = {
        {"alarm yesterday 18:00", 1, 14, 1800, etAlarm, 1},
        {"done yesterday 18:00", 1, 14, 1800, etDone, 0},
        {"cancelled yesterday", 1, 14, 1800, etCanned, 0},
        {"alarm today, a minute ago", 1, 15, 1159, etAlarm, 1},
        {"alarm today at this minute", 1, 15, 1200, etAlarm, 0},
        {"alarm today still ahead", 1, 15, 1300, etAlarm, 0},
        {"untimed alarm today", 1, 15, 0, etAlarm, 1},
        {"alarm on the first day of the previous month", 12, 1, 0, etAlarm, 1},
        {"alarm tomorrow", 1, 16, 900, etAlarm, 0},
        {"type above 3", 1, 14, 900, 7, 0},
    };
    for (const Case& c : cases) {
        Diary d;
        SetToday(d, 2025, 1, 15);
        Add(d, c.month, c.day, c.time, "x", c.type);
        d.CountOverdue(now);
        EXPECT_EQ(d.OverdueCount, c.count) << c.name;
    }
    Diary all;
    SetToday(all, 2025, 1, 15);
    // The untimed alarm of 15 January now follows the 13:00 one in its chain. Counting must go on
    // past entries still ahead, and stops only at one more than a day away.
    for (const Case& c : cases) Add(all, c.month, c.day, c.time, "x", c.type);
    Add(all, 1, 10, 900, "", etAlarm);  // blank entries never count
    all.CountOverdue(now);
    // The four are yesterday's alarm, the one at 11:59, the untimed one and that of 1 December.
    EXPECT_EQ(all.OverdueCount, 4);
}

TEST(DiaryScan, CountOverdueIsNotMisledByTheLastScansMoment) {
    Diary d;
    SetToday(d, 2025, 3, 10);
    Add(d, 2, 29, 0, "leap day alarm in a year without one");
    Add(d, 5, 1, 0, "later");
    d.ScanStart(EncodeDate(2025, 5, 1));
    // Leaves ScanDateTime at 1 May, later than the moment used for the count below.
    while (d.ScanNext()) {
    }
    // The first entry met is in the slot for 29 February, which 2025 lacks. It must get its own
    // moment, 28 February; with 1 May left over it would seem more than a day ahead and end the
    // count at 0.
    d.CountOverdue(EncodeDate(2025, 3, 10) + EncodeTime(8, 0));
    EXPECT_EQ(d.OverdueCount, 1);
}

}  // namespace
}  // namespace quimb
