/*
 * Checks how the month that leaves the diary's window is appended to the old entries file and then
 * removed from its slots. The fixture gives a test its own folder and diary; the test sets today's
 * month, adds entries and calls RollMonth, then compares the file's bytes, the remaining chains
 * and the month passed to WriteMonth. One test takes the steps singly, BeginRollMonth, Write and
 * FinishRollMonth in that order, to change the diary in between. Locked entries stay in the diary
 * as alarms, and unlocked ones leave only once their line has been written.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "diary/diary.h"
#include "diary/old_entries.h"
#include "diary/testing/chains.h"
#include "text/date_time.h"

namespace quimb {
namespace {

namespace fs = std::filesystem;

// Appends at the end of the day's chain, so a test can build a day that is not in time order.
void Add(Diary& d, int month, int day, const E& e) {
    EntryLink* link = &d.DiarySlots[SlotIndex(month, day)];
    while (*link) link = &(*link)->Next;
    *link = Diary::NewEntry();
    (*link)->Locked = e.Locked;
    (*link)->EventType = e.EventType;
    (*link)->Time = e.Time;
    (*link)->Text = e.Text;
}

// Keeps the months in a list, so a test can tell one write from none or several.
struct RecordedMonth : MonthSetting {
    std::vector<int> written;
    void WriteMonth(int month) override { written.push_back(month); }
};

// Binary mode keeps the "\r\n" endings visible to the comparison. A file that cannot be opened
// reads as an empty string, so existence has to be checked separately.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class OldEntries : public ::testing::Test {
  protected:
    OldEntries() {
        std::string t = (fs::temp_directory_path() / "diary_old_entries_test.XXXXXX").string();
        // mkdtemp writes the unique name over the X characters, which is why it gets the string's
        // own modifiable buffer.
        folder = ::mkdtemp(t.data());
        d.DataFolder = folder;
    }
    ~OldEntries() override {
        // The error_code overload reports a failed removal without throwing, as an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    void Today(int y, int m) {
        d.TodayYear = std::uint16_t(y);
        d.TodayMonth = std::uint16_t(m);
        d.TodayDay = 1;
    }
    fs::path folder;
    Diary d;
    RecordedMonth month;
};

// Times are hour * 100 + minute, so 5 prints as 00:05, while 0 means untimed and leaves the field
// empty. Type etNone also leaves an empty field, a type without a name prints as its number, and
// the text keeps its spaces.
TEST(OldEntryLine, Fields) {
    struct Case {
        int day, month, year;
        std::uint16_t time;
        std::uint8_t type;
        std::string text, line;
    };
    for (const Case& c : {
             Case{5, 3, 2025, 930, etAlarm, "Dentist", "05 Mar 2025\t09:30\tAlarm\tDentist"},
             Case{20, 1, 2025, 0, etDone, "Birthday", "20 Jan 2025\t\tDone\tBirthday"},
             Case{31, 12, 2024, 2359, etCanned, " two  words ",
                  "31 Dec 2024\t23:59\tCanned\t two  words "},
             Case{1, 9, 2025, 5, etNone, "", "01 Sep 2025\t00:05\t\t"},
             Case{2, 5, 2025, 1200, 7, "damaged type", "02 May 2025\t12:00\t7\tdamaged type"},
         })
        EXPECT_EQ(FormatOldEntry(c.day, c.month, c.year, c.time, c.type, c.text), c.line);
    EXPECT_EQ(MonthNames.front(), "January");
    EXPECT_EQ(MonthNames.back(), "December");
}

TEST_F(OldEntries, FirstOfMarchExportsJanuaryAndKeepsTheLockedBirthday) {
    Today(2025, 3);
    // The line already in the file must survive, which shows that the export appends.
    std::ofstream(d.OldEntriesPath(), std::ios::binary) << "earlier line\r\n";
    Add(d, 1, 5, {0, etAlarm, 930, "Dentist"});
    Add(d, 1, 10, {0, etNone, 0, ""});  // a blank entry goes out as a line too
    Add(d, 1, 20, {0, etCanned, 1700, "Call"});
    Add(d, 1, 20, {1, etDone, 0, "Birthday"});
    Add(d, 1, 31, {0, etNone, 0, "Rent"});
    // January's export covers days 1 to 31. The 32nd slot of the month is no date and must keep
    // its entry.
    Add(d, 1, 32, {0, etAlarm, 0, "day 32 is left alone"});
    Add(d, 2, 1, {0, etAlarm, 0, "February stays"});

    d.RollMonth(month);

    EXPECT_EQ(ReadFile(d.OldEntriesPath()),
              "earlier line\r\n"
              "05 Jan 2025\t09:30\tAlarm\tDentist\r\n"
              "10 Jan 2025\t\t\t\r\n"
              "20 Jan 2025\t17:00\tCanned\tCall\r\n"
              "31 Jan 2025\t\t\tRent\r\n");
    EXPECT_EQ(d.DiarySlots[SlotIndex(1, 5)], nullptr);
    EXPECT_EQ(d.DiarySlots[SlotIndex(1, 10)], nullptr);
    EXPECT_EQ(d.DiarySlots[SlotIndex(1, 31)], nullptr);
    // The locked entry gets no line in the file. It stays for its next occurrence, turned from
    // etDone back to etAlarm, while "Call" on the same day is exported and removed.
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(1, 20)].get()),
              (std::vector<E>{{1, etAlarm, 0, "Birthday"}}));
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(1, 32)].get()).size(), 1u);
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(2, 1)].get()).size(), 1u);
    EXPECT_EQ(month.written, std::vector<int>{3});
}

// The month that leaves is two before the current one. From January that crosses the turn of the
// year, so the lines must say 2024, while December is still inside the window.
TEST_F(OldEntries, FirstOfJanuaryExportsNovemberOfTheYearBefore) {
    Today(2025, 1);
    Add(d, 11, 30, {0, etAlarm, 800, "Meeting"});
    Add(d, 12, 1, {0, etAlarm, 800, "December stays"});
    d.RollMonth(month);
    EXPECT_EQ(ReadFile(d.OldEntriesPath()), "30 Nov 2024\t08:00\tAlarm\tMeeting\r\n");
    EXPECT_EQ(d.DiarySlots[SlotIndex(11, 30)], nullptr);
    EXPECT_NE(d.DiarySlots[SlotIndex(12, 1)], nullptr);
    EXPECT_EQ(month.written, std::vector<int>{1});
}

TEST_F(OldEntries, NothingToExportStillLeavesTheFileAndWritesTheMonth) {
    Today(2025, 2);
    d.RollMonth(month);
    EXPECT_TRUE(fs::exists(d.OldEntriesPath()));
    EXPECT_EQ(fs::file_size(d.OldEntriesPath()), 0u);
    EXPECT_EQ(month.written, std::vector<int>{2});
}

TEST_F(OldEntries, AnUnwritableFileKeepsTheEntries) {
    Today(2025, 3);
    fs::create_directory(d.OldEntriesPath());  // cannot be opened for writing, not even by root
    Add(d, 1, 5, {0, etAlarm, 1400, "afternoon"});
    Add(d, 1, 5, {0, etAlarm, 0, ""});
    Add(d, 1, 5, {0, etDone, 900, "morning"});
    Add(d, 1, 6, {1, etNone, 0, "locked"});
    d.RollMonth(month);
    // Without a written line no entry with text may go. The day is still compacted: the blank is
    // dropped and 900 now precedes 1400.
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(1, 5)].get()),
              (std::vector<E>{{0, etDone, 900, "morning"}, {0, etAlarm, 1400, "afternoon"}}));
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(1, 6)].get()),
              (std::vector<E>{{1, etAlarm, 0, "locked"}}));
    // The month is written even though the export failed.
    EXPECT_EQ(month.written, std::vector<int>{3});
}

// The disk fills part way through: the lines that made it out are gone from the
// diary, the rest stay, and the file holds no half line.
TEST_F(OldEntries, AnAppendThatFailsPartWayKeepsTheUnwrittenEntries) {
    Today(2025, 3);
    const std::string earlier = "earlier line\r\n";
    std::ofstream(d.OldEntriesPath(), std::ios::binary) << earlier;
    Add(d, 1, 1, {0, etAlarm, 800, "one"});
    Add(d, 1, 2, {0, etAlarm, 800, "two"});
    Add(d, 1, 3, {0, etAlarm, 800, "three"});
    const std::string first = "01 Jan 2025\t08:00\tAlarm\tone\r\n";

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
    // write fail with an error that the export can handle.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = earlier.size() + first.size() + 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    d.RollMonth(month);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler hold for the whole process, so both are put back before the checks
    // below can write output or leave the test.
    std::signal(SIGXFSZ, oldHandler);

    // The file ends at byte 43: whatever part of the second line got out has been cut off again.
    EXPECT_EQ(ReadFile(d.OldEntriesPath()), earlier + first);
    EXPECT_EQ(d.DiarySlots[SlotIndex(1, 1)], nullptr);
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(1, 2)].get()),
              (std::vector<E>{{0, etAlarm, 800, "two"}}));
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(1, 3)].get()),
              (std::vector<E>{{0, etAlarm, 800, "three"}}));
    EXPECT_EQ(month.written, std::vector<int>{3});
}

TEST_F(OldEntries, TheShownDayOfTheLeavingMonthIsNotLeftDangling) {
    Today(2025, 3);
    Add(d, 1, 5, {0, etAlarm, 930, "Dentist"});
    d.DisplayedSlot = SlotIndex(1, 5);
    d.LoadDay(1, 5);
    d.RollMonth(month);
    // The shown list shared the removed entry, so it must be empty too.
    EXPECT_EQ(d.DayList(), nullptr);
    d.LoadDay(1, 5);
    EXPECT_EQ(d.DayList(), nullptr);
}

// The file is written beside the window: what the user changes meanwhile is kept.
TEST_F(OldEntries, EntriesChangedWhileTheFileIsWrittenStay) {
    Today(2025, 3);
    Add(d, 1, 5, {0, etAlarm, 930, "Dentist"});
    Add(d, 1, 5, {0, etNone, 0, "Lunch"});
    Add(d, 1, 6, {0, etNone, 0, "Gone"});
    Add(d, 1, 7, {1, etDone, 0, "Birthday"});
    Add(d, 1, 8, {0, etNone, 1200, "Kept"});

    // The lines are fixed at this point, and the file is not touched until Write.
    MonthLeaving leaving = d.BeginRollMonth();
    EXPECT_EQ(d.DiarySlots[SlotIndex(1, 7)]->EventType, etAlarm);  // re-armed at once
    EXPECT_FALSE(std::filesystem::exists(d.OldEntriesPath()));
    // Meanwhile: one entry edited, one removed, one locked.
    d.DiarySlots[SlotIndex(1, 5)]->Text = "Dentist at ten";
    d.FreeChain(d.DiarySlots[SlotIndex(1, 6)]);
    d.DiarySlots[SlotIndex(1, 8)]->Locked = 1;
    leaving.Write();
    // An entry is removed only if it is still as it was at the start. "Lunch" is unchanged and
    // goes; the edited "Dentist" stays although its old text is already in the file.
    d.FinishRollMonth(leaving, month);

    EXPECT_EQ(ReadFile(d.OldEntriesPath()),
              "05 Jan 2025\t09:30\tAlarm\tDentist\r\n"
              "05 Jan 2025\t\t\tLunch\r\n"
              "06 Jan 2025\t\t\tGone\r\n"
              "08 Jan 2025\t12:00\t\tKept\r\n");
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(1, 5)].get()),
              (std::vector<E>{{0, etAlarm, 930, "Dentist at ten"}}));
    EXPECT_EQ(d.DiarySlots[SlotIndex(1, 6)], nullptr);
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(1, 7)].get()),
              (std::vector<E>{{1, etAlarm, 0, "Birthday"}}));
    // Re-arming happened in BeginRollMonth, so an entry locked afterwards stays but keeps its type
    // etNone.
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(1, 8)].get()),
              (std::vector<E>{{1, etNone, 1200, "Kept"}}));
    EXPECT_EQ(month.written, std::vector<int>{3});
}

}  // namespace
}  // namespace quimb
