#include "diary/sync/vdir_sync.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "diary/diary.h"
#include "files/save_buffer.h"

namespace quimb {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kNow = 1741600000;  // 10 March 2025

// A diary in March 2025 (its window: February 2025 to January 2026) and a vdir, both ways.
class VdirSync : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "vdir_sync_test.XXXXXX").string();
        folder = ::mkdtemp(t.data());
        diary.TodayYear = 2025;
        diary.TodayMonth = 3;
        diary.TodayDay = 10;
    }
    void TearDown() override { fs::remove_all(folder); }

    TEvents& Add(int month, int day, std::uint16_t time, const std::string& text,
                 std::uint8_t type = etNone) {
        EntryLink* link = &diary.DiarySlots[std::size_t(SlotIndex(month, day))];
        while (*link) link = &(*link)->Next;
        *link = Diary::NewEntry();
        (*link)->Time = time;
        (*link)->EventType = type;
        (*link)->Text = text;
        return **link;
    }
    VdirWriteResult Save(std::int64_t now = kNow) {
        return WriteVdir(table, TakeSyncSnapshot(diary, table, folder, 0, now));
    }
    ApplyResult Look() {
        const FolderScan scan = ScanVdir(table, folder);
        EXPECT_FALSE(scan.error);
        return ApplyFolderChanges(diary, table, scan.changes);
    }
    std::map<std::string, std::string> Files() {
        std::map<std::string, std::string> out;
        for (const auto& f : fs::directory_iterator(folder)) {
            std::ifstream in(f.path(), std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            out[f.path().filename().string()] = s.str();
        }
        return out;
    }
    std::string FileOf(const TEvents& e) { return table.records.at(e.Id).file; }
    // A save's snapshot as the window takes it: numbers now, the rest from the bytes.
    bool SnapshotFromBytes(SyncSnapshot& out) {
        const SavedIds ids = TakeSavedIds(diary, table);
        out.folder = folder;
        return SnapshotOfSaved(*diary.SaveDiaryBytes(), ids, out);
    }
    // Another program writes a file as vdirsyncer does: a new file renamed into place.
    void Put(const std::string& name, const std::string& ics) {
        const fs::path temp = folder / ("." + name + ".tmp");
        std::ofstream(temp, std::ios::binary) << ics;
        fs::rename(temp, folder / name);
    }
    static std::string Event(const std::string& uid, const std::string& start,
                             const std::string& summary, const std::string& extra = {}) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VEVENT\r\nUID:" +
               uid + "\r\nDTSTAMP:20250301T000000Z\r\nDTSTART:" + start + "\r\nSUMMARY:" +
               summary + "\r\n" + extra + "END:VEVENT\r\nEND:VCALENDAR\r\n";
    }
    // The texts of a day in order.
    std::vector<std::string> Day(int month, int day) {
        std::vector<std::string> out;
        for (TEvents* e = diary.DiarySlots[std::size_t(SlotIndex(month, day))].get(); e;
             e = e->Next.get())
            out.emplace_back(e->Text);
        return out;
    }

    fs::path folder;
    Diary diary;
    UidTable table;
};

// A save reads its snapshot from the bytes it writes, beside the window: it must be the
// one the diary itself gives, for every kind of entry and day.
TEST_F(VdirSync, TheSnapshotReadFromASavesBytesIsTheDiarysOwn) {
    Add(3, 12, 930, "Dentist", etAlarm).Locked = 1;
    Add(3, 12, 0, "");  // a blank entry is no line of the UIDs
    Add(3, 12, 1200, std::string(150, 'x') + " \x8A\xE8\xFE  ", etDone);
    Add(2, 30, 0, "The thirtieth of February");  // a day no year has: a line, no event
    Add(12, 32, 0, "Day 32 of December");
    Add(1, 5, 2359, "Next January", etCanned).Id = table.NewId();  // numbered before
    Add(2, 1, 800, "First day of the window");
    diary.DiarySlots[0] = Diary::NewEntry();  // January's first day, the window's last month

    SyncSnapshot fromBytes;
    ASSERT_TRUE(SnapshotFromBytes(fromBytes));
    const SyncSnapshot own = TakeSyncSnapshot(diary, table, folder, 0, kNow);
    EXPECT_EQ(fromBytes.windowStart, own.windowStart);
    ASSERT_EQ(fromBytes.lines.size(), 6u);
    ASSERT_EQ(fromBytes.lines.size(), own.lines.size());
    for (std::size_t i = 0; i < own.lines.size(); ++i) {
        EXPECT_NE(fromBytes.lines[i].id, 0u);
        EXPECT_EQ(fromBytes.lines[i].id, own.lines[i].id) << i;
        EXPECT_EQ(fromBytes.lines[i].slot, own.lines[i].slot) << i;
        EXPECT_EQ(fromBytes.lines[i].lineHash, own.lines[i].lineHash) << i;
    }
    ASSERT_EQ(fromBytes.entries.size(), 4u);
    ASSERT_EQ(fromBytes.entries.size(), own.entries.size());
    for (std::size_t i = 0; i < own.entries.size(); ++i) {
        EXPECT_EQ(fromBytes.entries[i].id, own.entries[i].id) << i;
        EXPECT_EQ(fromBytes.entries[i].fields, own.entries[i].fields) << i;
        EXPECT_EQ(fromBytes.entries[i].hash, own.entries[i].hash) << i;
    }

    // A text of two lines (never let in) would shift every UID after it: nothing fits.
    Add(3, 14, 0, "One\r\nTwo and more");
    SyncSnapshot broken;
    EXPECT_FALSE(SnapshotFromBytes(broken));
}

TEST_F(VdirSync, OurEntriesGoOutOnceAndChangesFollow) {
    TEvents& dentist = Add(3, 5, 930, "Dentist", etAlarm);
    Add(4, 1, 0, "Untimed");
    Add(2, 30, 0, "A day 2025 lacks");  // no event can stand for it
    EXPECT_EQ(Save().written, 2);
    auto files = Files();
    ASSERT_EQ(files.size(), 2u);
    const std::string name = FileOf(dentist);
    EXPECT_NE(files[name].find("SEQUENCE:0\r\n"), std::string::npos);

    // Nothing changed: nothing written.
    EXPECT_EQ(Save(kNow + 60).written, 0);
    EXPECT_EQ(Files(), files);
    // An edit: the file follows, one SEQUENCE up, with the time of the change.
    dentist.Text = "Dentist, room 4";
    EXPECT_EQ(Save(kNow + 120).written, 1);
    const std::string edited = Files()[name];
    EXPECT_NE(edited.find("SUMMARY:Dentist\\, room 4\r\n"), std::string::npos) << edited;
    EXPECT_NE(edited.find("SEQUENCE:1\r\n"), std::string::npos);
    EXPECT_NE(edited.find("LAST-MODIFIED:20250310T094840Z\r\n"), std::string::npos);
    // Our own writes are no change for the folder's side.
    EXPECT_EQ(Look().diaryChanged, false);

    // A removed entry takes its file along; a file of another program stays.
    Put("phone-made.ics", Event("p1", "20270101T100000", "Far ahead"));
    dentist.Text.clear();
    diary.CompactDay(SlotIndex(3, 5));
    EXPECT_EQ(Save(kNow + 180).removed, 1);
    files = Files();
    EXPECT_FALSE(files.count(name));
    EXPECT_TRUE(files.count("phone-made.ics"));
}

TEST_F(VdirSync, TheFoldersChangesComeIntoTheDiary) {
    TEvents& a = Add(3, 5, 930, "Mine, edited there");
    TEvents& b = Add(3, 6, 0, "Mine, removed there");
    Save();
    const std::string fileA = FileOf(a), fileB = FileOf(b), uidA = table.records.at(a.Id).uid;

    Put("new.ics", Event("n1", "20250320T143000", "Made on the phone",
                         "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT10M\r\nEND:VALARM\r\n"));
    Put(fileA, Event(uidA, "20250305T100000", "Mine, edited there"));
    fs::remove(folder / fileB);
    Put("weekly.ics", Event("w1", "20250305T080000", "Weekly", "RRULE:FREQ=WEEKLY\r\n"));
    Put("old.ics", Event("o1", "20240105T080000", "Before the window"));

    const ApplyResult r = Look();
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(r.changed, 1);
    EXPECT_EQ(r.removed, 1);
    EXPECT_TRUE(r.conflicts.empty());
    EXPECT_EQ(Day(3, 20), std::vector<std::string>{"Made on the phone"});
    const TEvents& made = *diary.DiarySlots[std::size_t(SlotIndex(3, 20))];
    EXPECT_EQ(made.Time, 1430);
    EXPECT_EQ(made.EventType, etAlarm);
    EXPECT_EQ(made.Locked, 0);
    EXPECT_EQ(diary.DiarySlots[std::size_t(SlotIndex(3, 5))]->Time, 1000);
    EXPECT_TRUE(Day(3, 6).empty());
    EXPECT_TRUE(Day(3, 5 + 7).empty());  // the weekly event is shown nowhere

    // What came in goes out as it is: nothing is written back, nothing comes in twice.
    EXPECT_EQ(Save(kNow + 60).written, 0);
    EXPECT_EQ(Look().diaryChanged, false);
    EXPECT_TRUE(fs::exists(folder / "weekly.ics"));
    EXPECT_TRUE(fs::exists(folder / "old.ics"));
}

// What the folder watch names is looked at, and nothing else.
TEST_F(VdirSync, ALookAtNamedFilesSeesTheirChangesOnly) {
    TEvents& a = Add(3, 5, 930, "First");
    TEvents& b = Add(3, 6, 930, "Second");
    Save();
    const std::string fileA = FileOf(a), fileB = FileOf(b), uidA = table.records.at(a.Id).uid;
    Put(fileA, Event(uidA, "20250305T100000", "First, moved"));
    fs::remove(folder / fileB);
    Put("new.ics", Event("n1", "20250307T080000", "New"));
    FolderScan scan = ScanVdirFiles(table, folder, {fileA, "not-an-event.txt", "../x.ics"});
    ASSERT_EQ(scan.changes.size(), 1u);
    EXPECT_EQ(scan.changes[0].file, fileA);
    EXPECT_FALSE(scan.changes[0].removed);
    scan = ScanVdirFiles(table, folder, {fileB, "new.ics"});
    ASSERT_EQ(scan.changes.size(), 2u);
    EXPECT_TRUE(scan.changes[0].removed);
    EXPECT_EQ(scan.changes[1].id, 0u);
    const ApplyResult r = ApplyFolderChanges(diary, table, scan.changes);
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(r.removed, 1);
}

TEST_F(VdirSync, AnEntryChangedOnBothSidesKeepsBoth) {
    TEvents& e = Add(3, 5, 930, "Meeting");
    Save();
    const std::string file = FileOf(e), uid = table.records.at(e.Id).uid;
    e.Text = "Meeting, here";
    Put(file, Event(uid, "20250305T093000", "Meeting, there"));
    const ApplyResult r = Look();
    ASSERT_EQ(r.conflicts.size(), 1u);
    EXPECT_EQ(Day(3, 5), (std::vector<std::string>{"Meeting, here", "(!) Meeting, there"}));
    // Ours goes to the file; theirs, now an entry of its own, to a file of its own.
    EXPECT_EQ(Save(kNow + 60).written, 2);
    int here = 0, there = 0;
    for (const auto& [name, ics] : Files()) {
        here += ics.find("SUMMARY:Meeting\\, here") != std::string::npos;
        there += ics.find("SUMMARY:(!) Meeting\\, there") != std::string::npos;
    }
    EXPECT_EQ(here, 1);
    EXPECT_EQ(there, 1);
    EXPECT_EQ(Look().diaryChanged, false);
}

TEST_F(VdirSync, AChangeWinsOverARemovalOnTheOtherSide) {
    TEvents& kept = Add(3, 5, 930, "Edited here, removed there");
    TEvents& back = Add(3, 6, 930, "Removed here, edited there");
    Save();
    const std::string keptFile = FileOf(kept), backFile = FileOf(back),
                      backUid = table.records.at(back.Id).uid;
    kept.Text = "Edited here";
    fs::remove(folder / keptFile);
    back.Text.clear();
    diary.CompactDay(SlotIndex(3, 6));
    Put(backFile, Event(backUid, "20250306T093000", "Edited there"));
    // The save first: it leaves alone the file changed there.
    Save(kNow + 60);
    EXPECT_TRUE(fs::exists(folder / backFile));
    Look();
    EXPECT_EQ(Day(3, 6), std::vector<std::string>{"Edited there"});
    Save(kNow + 120);
    EXPECT_NE(Files()[keptFile].find("SUMMARY:Edited here"), std::string::npos);
}

TEST_F(VdirSync, AFullDayKeepsTheEventInTheFolderAndSaysSo) {
    for (int i = 0; i < kDayBound; ++i) Add(3, 5, std::uint16_t(800 + i), "Entry " + std::to_string(i));
    Save();
    Put("more.ics", Event("m1", "20250305T180000", "One too many"));
    const ApplyResult r = Look();
    ASSERT_EQ(r.fullDays.size(), 1u);
    EXPECT_EQ(r.fullDays[0].first, "more.ics");
    EXPECT_EQ(Day(3, 5).size(), std::size_t(kDayBound));
    Save(kNow + 60);
    EXPECT_TRUE(fs::exists(folder / "more.ics"));
    // Once there is room it comes in.
    diary.DiarySlots[std::size_t(SlotIndex(3, 5))]->Text.clear();
    diary.CompactDay(SlotIndex(3, 5));
    Save(kNow + 120);
    EXPECT_EQ(Look().added, 1);
}

TEST_F(VdirSync, EntriesThatLeaveTheWindowLeaveTheirEventsOnTheServers) {
    TEvents& gone = Add(2, 10, 0, "Exported to DiaryOld.txt");
    TEvents& locked = Add(2, 14, 0, "Birthday");
    locked.Locked = 1;
    Save();
    const std::string goneFile = FileOf(gone), lockedFile = FileOf(locked);
    // The change of month to April: February leaves, the locked entry stays for 2026.
    diary.TodayMonth = 4;
    gone.Text.clear();
    diary.CompactDay(SlotIndex(2, 10));
    Save(kNow + 60);
    EXPECT_TRUE(fs::exists(folder / goneFile));
    EXPECT_TRUE(fs::exists(folder / lockedFile));
    EXPECT_NE(FileOf(locked), lockedFile);
    EXPECT_NE(Files()[FileOf(locked)].find("DTSTART;VALUE=DATE:20260214"), std::string::npos);
    EXPECT_EQ(Look().diaryChanged, false);
}

// (bench_vdir times 20,000; removing that many files takes a minute on some disks.)
TEST_F(VdirSync, AFullDiaryGoesOutWholeAndOnce) {
    for (int i = 0; i < 600; ++i)
        Add(i % 12 + 1, i / 12 % 28 + 1, std::uint16_t(i % 24 * 100), "Entry " + std::to_string(i));
    EXPECT_EQ(Save().written, 600);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 600);
    EXPECT_EQ(Save(kNow + 1).written, 0);
    EXPECT_TRUE(ScanVdir(table, folder).changes.empty());
}

}  // namespace
}  // namespace quimb
