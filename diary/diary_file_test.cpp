#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "diary/diary.h"
#include "diary/testing/chains.h"

namespace quimb {
namespace {

namespace fs = std::filesystem;

std::string Markers(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\xFF\r\n";
    return s;
}

class TempFolder {
  public:
    TempFolder() {
        std::string t = (fs::temp_directory_path() / "diary_file_test.XXXXXX").string();
        path_ = ::mkdtemp(t.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(path_)) n.push_back(e.path().filename());
        return n;
    }

  private:
    fs::path path_;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

class DiaryFile : public ::testing::Test {
  protected:
    DiaryFile() { d.DataFolder = folder.path(); }
    TempFolder folder;
    Diary d;
};

TEST_F(DiaryFile, MissingFileGivesAnEmptyDiaryWrittenAs384Markers) {
    d.DiarySlots[7] = Diary::NewEntry();  // whatever was there goes
    d.LoadDiary();
    for (const auto& head : d.DiarySlots) EXPECT_EQ(head, nullptr);
    ASSERT_TRUE(d.SaveDiary());
    EXPECT_EQ(ReadFile(d.DiaryFilePath()), Markers(384));
    EXPECT_FALSE(d.IoFailed);
}

TEST_F(DiaryFile, DentistOnTheSecondOfJanuaryRoundTripsByteForByte) {
    const std::string file = Markers(1) + "110930Dentist\r\n" + Markers(383);
    WriteFile(d.DiaryFilePath(), file);
    d.LoadDiary();
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(1, 2)].get()), (std::vector<E>{{1, 1, 930, "Dentist"}}));
    int entries = 0;
    for (const auto& head : d.DiarySlots) entries += int(Chain(head.get()).size());
    EXPECT_EQ(entries, 1);
    ASSERT_TRUE(d.SaveDiary());
    EXPECT_EQ(ReadFile(d.DiaryFilePath()), file);
}

TEST_F(DiaryFile, ReadingRulesForOddLines) {
    struct Case {
        const char* name;
        std::string in;
        std::vector<E> slot0, slot1;
        std::string written;  // the first two groups as SaveDiary writes them
    };
    const std::vector<Case> cases = {
        {"two characters are a blank entry",
         "00\r\n",
         {{0, 0, 0, ""}},
         {},
         "000000\r\n\xFF\r\n\xFF\r\n"},
        {"bad digits read as 0, the time ends early",
         "1x12\r\n",
         {{1, 0, 12, ""}},
         {},
         "100012\r\n\xFF\r\n\xFF\r\n"},
        {"short time and text",
         "010012x\r\n0100\r\n",
         {{0, 1, 12, "x"}, {0, 1, 0, ""}},
         {},
         "010012x\r\n010000\r\n\xFF\r\n\xFF\r\n"},
        {"a sign before the time",
         "02+930Tea\r\n",
         {{0, 2, 930, "Tea"}},
         {},
         "020930Tea\r\n\xFF\r\n\xFF\r\n"},
        {"a negative time wraps and writes as ??",
         "00-001x\r\n",
         {{0, 0, 65535, "x"}},
         {},
         "00??35x\r\n\xFF\r\n\xFF\r\n"},
        {"empty lines are skipped and not written back",
         "\r\n\r\n000000a\r\n\r\n\xFF\r\n\r\n000000b",
         {{0, 0, 0, "a"}},
         {{0, 0, 0, "b"}},
         "000000a\r\n\xFF\r\n000000b\r\n\xFF\r\n"},
        {"CR alone ends a line",
         "000000a\r000000b\r\xFFjunk\r000000c\r",
         {{0, 0, 0, "a"}, {0, 0, 0, "b"}},
         {{0, 0, 0, "c"}},
         "000000a\r\n000000b\r\n\xFF\r\n000000c\r\n\xFF\r\n"},
        {"a lone LF ends a line",
         "000000a\n000000b\n\xFF\n000000c\n\xFF\n",
         {{0, 0, 0, "a"}, {0, 0, 0, "b"}},
         {{0, 0, 0, "c"}},
         "000000a\r\n000000b\r\n\xFF\r\n000000c\r\n\xFF\r\n"},
        {"CR LF, CR and LF mixed",
         "000000a\r\n000000b\r\xFF\n\n000000c\r\r\n\xFF\r",
         {{0, 0, 0, "a"}, {0, 0, 0, "b"}},
         {{0, 0, 0, "c"}},
         "000000a\r\n000000b\r\n\xFF\r\n000000c\r\n\xFF\r\n"},
        {"byte 26 ends the file where only line ends and more of it follow",
         "000000ab\x1A\r\n\x1A\x1A\n",
         {{0, 0, 0, "ab"}},
         {},
         "000000ab\r\n\xFF\r\n\xFF\r\n"},
        {"text keeps its bytes",
         "000000 \xC8\xE6\t \r\n",
         {{0, 0, 0, " \xC8\xE6\t "}},
         {},
         "000000 \xC8\xE6\t \r\n\xFF\r\n\xFF\r\n"},
    };
    for (const Case& c : cases) {
        WriteFile(d.DiaryFilePath(), c.in);
        d.LoadDiary();
        EXPECT_EQ(Chain(d.DiarySlots[0].get()), c.slot0) << c.name;
        EXPECT_EQ(Chain(d.DiarySlots[1].get()), c.slot1) << c.name;
        for (int s = 2; s < SlotCount; ++s) EXPECT_EQ(d.DiarySlots[s], nullptr) << c.name;
        ASSERT_TRUE(d.SaveDiary());
        EXPECT_EQ(ReadFile(d.DiaryFilePath()), c.written + Markers(382)) << c.name;
    }
    // Before anything else the file was not read whole: never replaced.
    const std::string cut = "000000ab\x1A" "cd\r\n\xFF\r\n000000e\r\n";
    WriteFile(d.DiaryFilePath(), cut);
    d.LoadDiary();
    EXPECT_EQ(Chain(d.DiarySlots[0].get()), (std::vector<E>{{0, 0, 0, "ab"}}));
    EXPECT_TRUE(d.FileGuard.Unreadable());
    EXPECT_EQ(d.FileGuard.LoadError().code, EILSEQ);
    EXPECT_FALSE(d.SaveDiary());
    EXPECT_EQ(ReadFile(d.DiaryFilePath()), cut);
}

TEST_F(DiaryFile, EntriesPastTheLastMarkerJoinTheLastSlot) {
    WriteFile(d.DiaryFilePath(), Markers(383) + "000000a\r\n" + Markers(1) + "000000b\r\n" +
                                     Markers(1) + "000000c\r\n");
    d.LoadDiary();
    EXPECT_EQ(Chain(d.DiarySlots[383].get()),
              (std::vector<E>{{0, 0, 0, "a"}, {0, 0, 0, "b"}, {0, 0, 0, "c"}}));
    ASSERT_TRUE(d.SaveDiary());
    EXPECT_EQ(ReadFile(d.DiaryFilePath()),
              Markers(383) + "000000a\r\n000000b\r\n000000c\r\n" + Markers(1));
}

TEST_F(DiaryFile, SaveAndLoadGiveTheSameRing) {
    const std::vector<E> day = {{1, 1, 930, "Dentist"},
                                {0, 0, 0, ""},
                                {0, 3, 2359, "  x  "},
                                {9, 7, 9999, "\xFF starts like a marker"}};
    EntryLink* link = &d.DiarySlots[200];
    for (const E& e : day) {
        *link = Diary::NewEntry();
        (*link)->Locked = e.Locked;
        (*link)->EventType = e.EventType;
        (*link)->Time = e.Time;
        (*link)->Text = e.Text;
        link = &(*link)->Next;
    }
    d.DiarySlots[383] = Diary::NewEntry();
    d.DiarySlots[383]->Text = "last";
    ASSERT_TRUE(d.SaveDiary());
    Diary again;
    again.DataFolder = folder.path();
    again.LoadDiary();
    for (int s = 0; s < SlotCount; ++s)
        EXPECT_EQ(Chain(again.DiarySlots[s].get()), Chain(d.DiarySlots[s].get())) << s;
}

// A save made on the window's thread and written later writes the diary as it was then.
TEST_F(DiaryFile, ASaveJobWritesTheDiaryAsItWasWhenMade) {
    d.DiarySlots[10] = Diary::NewEntry();
    d.DiarySlots[10]->Text = "before";
    const std::string expected = d.WriteDiaryBytes();
    SaveJob job = d.SaveDiaryJob();
    d.DiarySlots[10]->Text = "after";
    EXPECT_EQ(job.file, d.DiaryFilePath());
    ASSERT_TRUE(job.run());
    EXPECT_EQ(ReadFile(d.DiaryFilePath()), expected);
}

TEST_F(DiaryFile, LfOnlyFileReadsItsDaysAndIsWrittenBackWithCrLf) {
    std::string lf = Markers(1) + "110930Dentist\r\n" + Markers(383);
    std::erase(lf, '\r');
    WriteFile(d.DiaryFilePath(), lf);
    d.LoadDiary();
    EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(1, 2)].get()), (std::vector<E>{{1, 1, 930, "Dentist"}}));
    ASSERT_TRUE(d.SaveDiary());
    EXPECT_EQ(ReadFile(d.DiaryFilePath()), Markers(1) + "110930Dentist\r\n" + Markers(383));
}

// A DIARY.DAT that exists but cannot be read whole is never replaced: the save goes to
// this run's side file beside it, again at each later save.
TEST_F(DiaryFile, AFileThatCannotBeReadIsNeverReplaced) {
    fs::create_directory(d.DiaryFilePath());
    d.DiarySlots[0] = Diary::NewEntry();
    d.LoadDiary();
    EXPECT_EQ(d.DiarySlots[0], nullptr);
    EXPECT_TRUE(d.FileGuard.Unreadable());
    EXPECT_EQ(d.FileGuard.LoadError().code, EISDIR);
    EXPECT_FALSE(d.IoFailed);  // the failure was taken

    d.DiarySlots[5] = Diary::NewEntry();
    d.DiarySlots[5]->Text = "typed meanwhile";
    const SaveOutcome first = d.SaveDiary();
    EXPECT_FALSE(first.Saved());
    EXPECT_TRUE(first.unreadable);
    EXPECT_TRUE(fs::is_directory(d.DiaryFilePath()));
    ASSERT_EQ(first.sideFile, d.FileGuard.SideFileOf(d.DiaryFilePath()));
    EXPECT_EQ(ReadFile(first.sideFile), d.WriteDiaryBytes());

    d.DiarySlots[5]->Text = "changed again";
    const SaveOutcome second = d.SaveDiary();
    EXPECT_EQ(second.sideFile, first.sideFile);
    EXPECT_EQ(ReadFile(second.sideFile), d.WriteDiaryBytes());
    EXPECT_EQ(folder.Names().size(), 2u);
}

// The write fails part way (the file size limit holds for root as well), for a file
// that fits the write buffer of a buffered writer and for one far larger: the old file
// must stay byte for byte and no temporary may stay behind.
TEST_F(DiaryFile, WriteFailureLeavesTheOldFileWhole) {
    const std::string old = Markers(1) + "110930Dentist\r\n" + Markers(383);
    for (const int entries : {20, 2000}) {
        SCOPED_TRACE(entries);
        WriteFile(d.DiaryFilePath(), old);
        d.LoadDiary();
        for (int i = 0; i < entries; ++i)
            d.GetEntry(i + 1)->Text = "an entry that makes the file grow";
        d.StoreDay(0);
        ASSERT_GT(d.WriteDiaryBytes().size(), old.size());

        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = old.size();
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const SaveOutcome outcome = d.SaveDiary();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(outcome.Saved());
        EXPECT_EQ(outcome.error.code, EFBIG);
        EXPECT_EQ(ReadFile(d.DiaryFilePath()), old);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"DIARY.DAT"});
        EXPECT_FALSE(d.IoFailed);    // taken, as every file failure is
        ASSERT_TRUE(d.SaveDiary());  // and the next save goes through
        EXPECT_EQ(ReadFile(d.DiaryFilePath()), d.WriteDiaryBytes());
        d.FreeDiary();
    }
}

TEST_F(DiaryFile, SaveKeepsTheFilesPermissions) {
    WriteFile(d.DiaryFilePath(), Markers(384));
    fs::permissions(d.DiaryFilePath(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(d.SaveDiary());
    EXPECT_EQ(fs::status(d.DiaryFilePath()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DiaryFile, ReloadSetsTheClockAndShowsNoDay) {
    WriteFile(d.DiaryFilePath(), Markers(1) + "110930Dentist\r\n");
    d.DisplayedSlot = 5;
    d.LoadDay(1, 2);
    d.ReloadDiary(EncodeDate(2025, 3, 7) + EncodeTime(14, 25));
    EXPECT_EQ(d.DisplayedSlot, NoSlot);
    EXPECT_EQ(d.DayList(), nullptr);
    EXPECT_EQ(d.ClockNow, EncodeDate(2025, 3, 7));
    EXPECT_EQ(d.TodayYear, 2025);
    EXPECT_EQ(d.TodayMonth, 3);
    EXPECT_EQ(d.TodayDay, 7);
    EXPECT_EQ(Chain(d.DiarySlots[1].get()).size(), 1u);
}

// The file is read in pieces of 64 KB: lines and CR LF pairs cut by a piece's end read as
// the same entries as the whole file at once, whichever byte the cut falls on.
TEST_F(DiaryFile, EntriesCutByTheReadingsPiecesReadWhole) {
    for (int shift = 0; shift < 12; ++shift) {
        std::string bytes(std::size_t(shift), 'x');  // a first entry of varying length
        bytes.insert(0, "000900");
        bytes += "\r\n";
        for (int i = 0; bytes.size() < 70'000; ++i)
            bytes += "01" + std::to_string(1000 + i % 1300) + "Entry number " + std::to_string(i) +
                     "\r\n";
        bytes += Markers(384);
        WriteFile(d.DiaryFilePath(), bytes);
        d.LoadDiary();
        Diary whole;
        whole.ReadDiaryBytes(bytes);
        ASSERT_EQ(d.WriteDiaryBytes(), whole.WriteDiaryBytes()) << "shift " << shift;
        ASSERT_EQ(d.WriteDiaryBytes(), bytes) << "shift " << shift;
    }
}

// A diary read ahead on another thread is taken over as if this one had read the file:
// its entries, and what the reading learnt of the file (another program's later version
// is kept beside at the save; an unreadable file is never replaced), while where the
// diary saves when it cannot (FallbackFolder) stays this one's.
TEST_F(DiaryFile, ADiaryReadAheadIsTakenOverWithWhatItLearntOfTheFile) {
    const TDateTime today = EncodeDate(2025, 3, 7);
    d.FileGuard.FallbackFolder = folder.path() / "fallback";
    {
        WriteFile(d.DiaryFilePath(), Markers(1) + "110930Dentist\r\n");
        std::unique_ptr<Diary> ahead = DiaryReadAhead(folder.path()).Take();
        WriteFile(d.DiaryFilePath(), Markers(2) + "111000Another program's entry\r\n");
        d.ReloadDiary(today, std::move(ahead));
        ASSERT_EQ(Chain(d.DiarySlots[1].get()).size(), 1u);
        EXPECT_EQ(std::string(d.DiarySlots[1]->Text), "Dentist");
        EXPECT_EQ(d.DiarySlots[2], nullptr);
        EXPECT_EQ(d.ClockNow, today);
        EXPECT_EQ(d.FileGuard.FallbackFolder, folder.path() / "fallback");
        const SaveOutcome outcome = d.SaveDiary();
        ASSERT_TRUE(outcome.Saved());
        ASSERT_FALSE(outcome.kept.empty());
        EXPECT_EQ(ReadFile(outcome.kept), Markers(2) + "111000Another program's entry\r\n");
        fs::remove(outcome.kept);
    }
    {
        fs::remove(d.DiaryFilePath());
        fs::create_directory(d.DiaryFilePath());
        d.ReloadDiary(today, DiaryReadAhead(folder.path()).Take());
        EXPECT_TRUE(d.FileGuard.Unreadable());
        EXPECT_FALSE(d.SaveDiary().Saved());
        EXPECT_TRUE(fs::is_directory(d.DiaryFilePath()));
        fs::remove_all(d.DiaryFilePath());
    }
    {
        // Read from another folder: this diary reads its own file.
        TempFolder other;
        WriteFile(other.path() / DiaryFileName, Markers(1) + "110930Elsewhere\r\n");
        WriteFile(d.DiaryFilePath(), Markers(3) + "110930Here\r\n");
        d.ReloadDiary(today, DiaryReadAhead(other.path()).Take());
        EXPECT_FALSE(d.FileGuard.Unreadable());
        EXPECT_EQ(d.DiarySlots[1], nullptr);
        ASSERT_NE(d.DiarySlots[3], nullptr);
        EXPECT_EQ(std::string(d.DiarySlots[3]->Text), "Here");
    }
}

// What a window's first paint shows, read before the rest: the month before today's and
// today's month whole (in January, December and January), every other day's first entry
// only; such a diary is never written until it is read whole.
TEST_F(DiaryFile, TheShownPartHoldsWholeMonthsAndTheFirstEntryOfEveryOtherDay) {
    struct Case {
        TDateTime today;
        int wholeA, wholeB, partOnly;  // two months read whole, one not
    };
    const Case cases[] = {{EncodeDate(2025, 3, 7), 2, 3, 4},
                          {EncodeDate(2025, 1, 31), 12, 1, 2},
                          {EncodeDate(2025, 12, 1), 11, 12, 1}};
    for (const Case& c : cases) {
        // Three entries on the 5th and on day 32 of each month (a damaged day that the
        // overdue count still visits).
        std::string file;
        for (int s = 0; s < SlotCount; ++s) {
            if (s % 32 == 4 || s % 32 == 31)
                file += "010800First\r\n000000\r\n101200Third\r\n";
            file += "\xFF\r\n";
        }
        WriteFile(d.DiaryFilePath(), file);
        ASSERT_TRUE(d.ReadShownPart(c.today + 0.5));
        EXPECT_TRUE(d.Partial());
        EXPECT_EQ(d.ClockNow, c.today);
        EXPECT_EQ(int(d.DisplayedSlot), int(NoSlot));
        for (const int month : {c.wholeA, c.wholeB})
            for (const int day : {5, 32})
                EXPECT_EQ(Chain(d.DiarySlots[SlotIndex(month, day)].get()).size(), 3u) << month;
        const std::vector<E> first = Chain(d.DiarySlots[SlotIndex(c.partOnly, 5)].get());
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0], (E{0, 1, 800, "First"}));
        EXPECT_EQ(d.DiarySlots[SlotIndex(c.partOnly, 6)], nullptr);
        // Nothing writes it: the rest of the file would be lost.
        EXPECT_THROW(d.SaveDiaryBytes(), std::logic_error);
        EXPECT_THROW(d.WriteDiaryBytes(), std::logic_error);
        EXPECT_THROW(d.BeginRollMonth(), std::logic_error);
        EXPECT_THROW(DiaryBytesMaking(d).Start(), std::logic_error);
        EXPECT_EQ(ReadFile(d.DiaryFilePath()), file);
        // Read whole, it is the file again.
        d.ReloadDiary(c.today, DiaryReadAhead(folder.path()).Take());
        EXPECT_FALSE(d.Partial());
        EXPECT_EQ(d.WriteDiaryBytes(), file);
    }
    // Taken over from a reading ahead, it stays partial until the whole diary comes.
    WriteFile(d.DiaryFilePath(), Markers(200) + "010800Forty\r\n010900Second\r\n");
    ASSERT_TRUE(d.ReloadDiary(EncodeDate(2025, 3, 7),
                              DiaryReadAhead::ShownPart(folder.path(), EncodeDate(2025, 3, 7)).Take()));
    EXPECT_TRUE(d.Partial());
    EXPECT_EQ(Chain(d.DiarySlots[200].get()).size(), 1u);
    d.LoadDiary();
    EXPECT_FALSE(d.Partial());
    EXPECT_EQ(Chain(d.DiarySlots[200].get()).size(), 2u);
    // A missing file is an empty diary; one that cannot be read so is not read at all.
    fs::remove(d.DiaryFilePath());
    EXPECT_TRUE(d.ReadShownPart(EncodeDate(2025, 3, 7)));
    EXPECT_TRUE(d.Partial());
    fs::create_directory(d.DiaryFilePath());
    EXPECT_FALSE(d.ReadShownPart(EncodeDate(2025, 3, 7)));
    EXPECT_FALSE(d.Partial());
    EXPECT_EQ(DiaryReadAhead::ShownPart(folder.path(), EncodeDate(2025, 3, 7)).Take(), nullptr);
    fs::remove_all(d.DiaryFilePath());
    WriteFile(d.DiaryFilePath(), Markers(3) + "\x1a" "010800After the end mark\r\n");
    EXPECT_FALSE(d.ReadShownPart(EncodeDate(2025, 3, 7)));
}

}  // namespace
}  // namespace quimb
