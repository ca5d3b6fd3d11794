#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diary/diary.h"
#include "diary/schedule_list.h"

namespace quimb {
namespace {

void Add(Diary& d, int month, int day, std::uint16_t time, std::string text, std::uint8_t type) {
    EntryLink* link = &d.DiarySlots[SlotIndex(month, day)];
    while (*link) link = &(*link)->Next;
    *link = Diary::NewEntry();
    (*link)->Time = time;
    (*link)->Text = std::move(text);
    (*link)->EventType = type;
}

struct Listed {
    std::string text;
    bool past;
    int row;
    bool operator==(const Listed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Listed& l) {
    return os << "{" << l.text << ", " << (l.past ? "past" : "coming") << ", row " << l.row << "}";
}

std::vector<Listed> Rows(const ScheduleList& list) {
    std::vector<Listed> out;
    for (int n = 1; n <= list.Count(); ++n) {
        const TElement& e = list.ElementAt(n);
        out.push_back({e.Text, e.Past, e.Row});
    }
    return out;
}

// Today is Wednesday 12 March 2025, 10:00.
const TDateTime kNow = EncodeDate(2025, 3, 12) + EncodeTime(10, 0);

class ScheduleListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        d.TodayYear = 2025;
        d.TodayMonth = 3;
        d.TodayDay = 12;
        d.ClockNow = kNow;
        Add(d, 2, 20, 900, "February alarm", etAlarm);
        Add(d, 3, 11, 1800, "Yesterday done", etDone);
        Add(d, 3, 12, 0, "Pay bills", etAlarm);  // untimed: overdue from midnight
        Add(d, 3, 12, 930, "Dentist", etAlarm);
        Add(d, 3, 12, 0, "", etNone);            // a blank row on the day page
        Add(d, 3, 12, 1000, "Standup", etNone);  // exactly now: counts as past
        Add(d, 3, 12, 2100, "Tonight", etAlarm);
        Add(d, 3, 13, 800, "Tomorrow", etAlarm);
        Add(d, 4, 1, 1200, "April", etCanned);
    }
    Diary d;
};

TEST_F(ScheduleListTest, FiltersCompareWholeDaysAndAlwaysKeepToday) {
    const Listed feb{"February alarm", true, 1}, yesterday{"Yesterday done", true, 1},
        bills{"Pay bills", true, 1}, dentist{"Dentist", true, 2}, standup{"Standup", true, 4},
        tonight{"Tonight", false, 5}, tomorrow{"Tomorrow", false, 1}, april{"April", false, 1};
    struct Case {
        const char* name;
        ScheduleFilter filter;  // past, future, alarmed
        std::vector<Listed> rows;
        int selected;
    } cases[] = {
        // The boxes at start: tomorrow's alarm is left out, tonight's is in and still to come.
        {"default", {true, false, true}, {feb, bills, dentist, tonight}, 3},
        {"all off: today's entries only",
         {false, false, false},
         {bills, dentist, standup, tonight},
         2},
        {"coming alarms", {false, true, true}, {bills, dentist, tonight, tomorrow}, 2},
        {"every alarm", {true, true, true}, {feb, bills, dentist, tonight, tomorrow}, 3},
        {"everything",
         {true, true, false},
         {feb, yesterday, bills, dentist, standup, tonight, tomorrow, april},
         4},
    };
    ScheduleList list;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Fill(d, c.filter, kNow);
        EXPECT_EQ(Rows(list), c.rows);
        EXPECT_EQ(list.Selected(), c.selected);
    }
}

TEST_F(ScheduleListTest, NoMatchLeavesAnEmptyListWithRowOneSelected) {
    ScheduleList list;
    list.Fill(d, {true, false, true}, kNow);
    ASSERT_EQ(list.Count(), 4);
    // Left: a done entry of yesterday, an alarm of tomorrow, a cancelled one in April.
    d.DiarySlots[SlotIndex(3, 12)].reset();
    d.DiarySlots[SlotIndex(2, 20)].reset();
    list.Fill(d, {true, false, true}, kNow);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Selected(), 1);
    for (int n : {0, 1, 2, 100}) {
        EXPECT_FALSE(list.ElementAt(n).HoldsEntry()) << n;
        EXPECT_EQ(list.ElementAt(n).When, 0) << n;
        EXPECT_FALSE(list.FirstOfDay(n)) << n;
    }
    EXPECT_EQ(list.ClipText(), "");
}

TEST_F(ScheduleListTest, DatesShowOnADaysFirstRowAndTheListStaysAsFilled) {
    ScheduleList list;
    list.Fill(d, {true, true, true}, kNow);
    // February alarm, Pay bills, Dentist, Tonight, Tomorrow.
    const bool first[] = {true, true, false, false, true};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(list.FirstOfDay(n), first[n - 1]) << n;
    }
    EXPECT_FALSE(list.FirstOfDay(6));
    EXPECT_EQ(list.ElementAt(3).When, EncodeDate(2025, 3, 12) + EncodeTime(9, 30));
    EXPECT_EQ(list.ElementAt(2).When, EncodeDate(2025, 3, 12));

    // The list stays as filled: a later edit of the diary shows after the next fill only.
    Add(d, 3, 12, 2200, "Late", etAlarm);
    EXPECT_EQ(list.Count(), 5);
    // One minute past tonight's alarm it is overdue and becomes the selected row.
    list.Fill(d, {true, false, true}, EncodeDate(2025, 3, 12) + EncodeTime(21, 1));
    EXPECT_EQ(Rows(list).back(), (Listed{"Late", false, 6}));
    EXPECT_EQ(list.Selected(), 4);
}

TEST_F(ScheduleListTest, EachElementKeepsWhatFindsItsEntryAgain) {
    // Equal entries of a day are told apart by their order, listed or not.
    Add(d, 3, 12, 1900, "Gym", etDone);
    Add(d, 3, 12, 1900, "Gym  ", etAlarm);  // the same once compacted
    Add(d, 3, 12, 1900, "Gym", etAlarm);
    Add(d, 3, 13, 1900, "Gym", etAlarm);
    ScheduleList list;
    list.Fill(d, {false, true, true}, kNow);
    // Pay bills, Dentist, Tonight, Gym, Gym, Tomorrow, Gym.
    ASSERT_EQ(list.Count(), 7);
    EXPECT_EQ(list.ElementAt(2).Key(), (EntryKey{930, "Dentist", 1}));
    EXPECT_EQ(list.ElementAt(4).Key(), (EntryKey{1900, "Gym", 2}));
    EXPECT_EQ(list.ElementAt(5).Key(), (EntryKey{1900, "Gym", 3}));
    EXPECT_EQ(list.ElementAt(7).Key(), (EntryKey{1900, "Gym", 1}));
    EXPECT_EQ(list.ElementAt(5).Row, 8);
    EXPECT_FALSE(list.ElementAt(8).Key().Known());
    // An untimed entry and one with a time past 23:59 keep their own time.
    Add(d, 3, 12, 2575, "Odd time", etAlarm);
    list.Fill(d, {false, false, true}, kNow);
    EXPECT_EQ(list.ElementAt(1).Key(), (EntryKey{0, "Pay bills", 1}));
    EXPECT_EQ(list.ElementAt(6).Key(), (EntryKey{2575, "Odd time", 1}));
    EXPECT_EQ(list.ElementAt(6).When, EncodeDate(2025, 3, 12) + EncodeTime(23, 59));
}

TEST_F(ScheduleListTest, CopyGivesOneOldEntriesLinePerListedEntry) {
    ScheduleList list;
    list.Fill(d, {false, false, false}, EncodeDate(2025, 3, 13) + EncodeTime(7, 0));
    EXPECT_EQ(list.ClipText(), "13 Mar 2025\t08:00\tAlarm\tTomorrow\r\n");
    list.Fill(d, {true, true, false}, kNow);
    const std::string clip = list.ClipText();
    EXPECT_TRUE(
        clip.starts_with("20 Feb 2025\t09:00\tAlarm\tFebruary alarm\r\n"
                         "11 Mar 2025\t18:00\tDone\tYesterday done\r\n"));
    EXPECT_NE(clip.find("\r\n12 Mar 2025\t\tAlarm\tPay bills\r\n12 Mar 2025\t09:30\tAlarm\tDentist"
                        "\r\n12 Mar 2025\t10:00\t\tStandup\r\n"),
              std::string::npos);
    EXPECT_TRUE(clip.ends_with("\r\n01 Apr 2025\t12:00\tCanned\tApril\r\n"));
    std::size_t lines = 0;
    for (std::size_t p = clip.find("\r\n"); p != std::string::npos; p = clip.find("\r\n", p + 2))
        ++lines;
    EXPECT_EQ(lines, 8u);
}

}  // namespace
}  // namespace quimb
