#include "diary/sync/uid_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "diary/diary.h"

namespace quimb {
namespace {

namespace fs = std::filesystem;

std::string DiaryBytes(const std::map<int, std::vector<std::string>>& days) {
    std::string bytes;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (const auto it = days.find(slot); it != days.end())
            for (const std::string& line : it->second) bytes += line + "\r\n";
        bytes += "\xFF\r\n";
    }
    return bytes;
}

// text -> UID of every entry with text.
std::map<std::string, std::string> Uids(Diary& diary, UidTable& table) {
    std::map<std::string, std::string> out;
    for (auto& head : diary.DiarySlots)
        for (TEvents* e = head.get(); e; e = e->Next.get())
            if (!e->Text.empty())
                out[std::string(e->Text)] = table.RecordOf(e->Id).uid;
    return out;
}

class UidStore : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "uid_store_test.XXXXXX").string();
        folder = ::mkdtemp(t.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    // A save of both files and a start of the program: a new diary and table read them.
    void SaveAndRestart(Diary& diary, UidTable& table, Diary& again, UidTable& table2) {
        ASSERT_FALSE(ReplaceFile(folder / "DIARY.DAT", diary.WriteDiaryBytes()));
        ASSERT_FALSE(ReplaceFile(folder / UidFileName, table.Write(UidTable::LinesOf(diary))));
        again.ReadDiaryBytes(diary.WriteDiaryBytes());
        ASSERT_TRUE(table2.Read(folder / UidFileName));
        table2.AttachIds(again);
    }
    fs::path folder;
};

TEST_F(UidStore, UidsSurviveSortingSavingAndARestart) {
    Diary diary;
    diary.ReadDiaryBytes(DiaryBytes({{64, {"001200Noon", "000900Nine", "000000Untimed"}},
                                     {65, {"011000Same text", "011000Same text"}}}));
    UidTable table;
    table.NumberNewEntries(diary);
    const auto before = Uids(diary, table);
    EXPECT_EQ(before.size(), 4u);  // the two "Same text" share a key of the map, not a UID
    diary.CompactDay(64);
    EXPECT_EQ(Uids(diary, table), before);

    Diary again;
    UidTable table2;
    SaveAndRestart(diary, table, again, table2);
    EXPECT_EQ(Uids(again, table2), before);
    // Twins keep each their own UID.
    std::set<std::string> twins;
    for (TEvents* e = again.DiarySlots[65].get(); e; e = e->Next.get())
        twins.insert(table2.RecordOf(e->Id).uid);
    EXPECT_EQ(twins.size(), 2u);
}

TEST_F(UidStore, ADiaryChangedElsewhereKeepsTheUidsOfTheEntriesItStillHolds) {
    Diary diary;
    diary.ReadDiaryBytes(DiaryBytes({{64, {"001200Noon", "000900Nine", "001500Three"}}}));
    UidTable table;
    table.NumberNewEntries(diary);
    const auto before = Uids(diary, table);
    ASSERT_FALSE(ReplaceFile(folder / UidFileName, table.Write(UidTable::LinesOf(diary))));

    // Another program sorted the day, dropped one entry, edited one and added one.
    Diary other;
    other.ReadDiaryBytes(DiaryBytes({{64, {"000900Nine", "001200Noon!", "001600New"}}}));
    UidTable table2;
    ASSERT_TRUE(table2.Read(folder / UidFileName));
    table2.AttachIds(other);
    // The records of the entries that are gone stay for the sync to deal with.
    EXPECT_EQ(table2.records.size(), 3u);
    const auto after = Uids(other, table2);
    EXPECT_EQ(after.at("Nine"), before.at("Nine"));
    std::set<std::string> old;
    for (const auto& [text, uid] : before) old.insert(uid);
    EXPECT_FALSE(old.count(after.at("Noon!")));
    EXPECT_FALSE(old.count(after.at("New")));
}

// A start or a restore reads DIARY.DAT and DIARY.UID on a thread and the live table takes
// the UIDs over: the same UIDs, and numbers that none of the live table's old ones repeat.
TEST_F(UidStore, UidsReadBesideTheWindowAreTakenOverWhole) {
    Diary diary;
    diary.DataFolder = folder;
    diary.ReadDiaryBytes(DiaryBytes({{64, {"001200Noon", "000900Nine"}}, {70, {"000000Other"}}}));
    UidTable live;
    for (int i = 0; i < 50; ++i) live.NewId();  // numbers handed out before, in use or not
    live.NumberNewEntries(diary);
    const auto before = Uids(diary, live);
    ASSERT_FALSE(ReplaceFile(folder / "DIARY.DAT", diary.WriteDiaryBytes()));
    ASSERT_FALSE(ReplaceFile(folder / UidFileName, live.Write(UidTable::LinesOf(diary))));

    auto reading = std::make_shared<UidReading>();
    reading->table.StartIdsAt(live.NextId());
    Diary again;
    again.DataFolder = folder;
    ASSERT_TRUE(again.ReloadDiary(EncodeDate(2025, 3, 10),
                                  DiaryReadAhead(folder, [reading](Diary& d) { reading->ReadFor(d); }).Take()));
    EXPECT_TRUE(reading->read);
    const std::uint32_t firstNew = live.NextId();
    const std::size_t liveRecords = live.records.size();
    ASSERT_GT(liveRecords, 0u);
    live.TakeOver(reading->table);
    // What was ours is the reading's now, to be freed elsewhere.
    EXPECT_EQ(reading->table.records.size(), liveRecords);
    EXPECT_EQ(Uids(again, live), before);
    std::uint32_t highest = 0;
    for (auto& head : again.DiarySlots)
        for (TEvents* e = head.get(); e; e = e->Next.get()) {
            EXPECT_GE(e->Id, firstNew);
            highest = std::max(highest, e->Id);
        }
    EXPECT_GT(live.NewId(), highest);

    // A damaged DIARY.UID read there is said as it is when read here.
    ASSERT_FALSE(ReplaceFile(folder / UidFileName, "something else\r\n"));
    UidReading damaged;
    damaged.ReadFor(again);
    EXPECT_FALSE(damaged.read);
}

TEST_F(UidStore, NamesFromOutsideKeepTheirBytesAndTheFileItsLines) {
    Diary diary;
    diary.ReadDiaryBytes(DiaryBytes({{0, {"000000First"}}}));
    UidTable table;
    table.NumberNewEntries(diary);
    SyncRecord& r = table.RecordOf(diary.DiarySlots[0]->Id);
    r.uid = "odd\tuid\r\n%41-";
    r.file = "-";
    r.sequence = 7;
    r.lastModified = 1741600000;
    r.baseHash = 0xFEDCBA9876543210ull;
    r.stamp = {true, 12345, 678, 1741600000123456789};
    table.foreign["a file\twith tab.ics"] = {{true, 1, 2, 3}, 42};
    table.folder = "/some/folder";

    Diary again;
    UidTable table2;
    SaveAndRestart(diary, table, again, table2);
    const SyncRecord& back = table2.RecordOf(again.DiarySlots[0]->Id);
    EXPECT_EQ(back.uid, r.uid);
    EXPECT_EQ(back.file, r.file);
    EXPECT_EQ(back.sequence, 7u);
    EXPECT_EQ(back.lastModified, 1741600000);
    EXPECT_EQ(back.baseHash, r.baseHash);
    EXPECT_EQ(back.stamp, r.stamp);
    ASSERT_EQ(table2.foreign.count("a file\twith tab.ics"), 1u);
    EXPECT_EQ(table2.foreign["a file\twith tab.ics"].hash, 42u);
    EXPECT_EQ(table2.folder, "/some/folder");
}

TEST_F(UidStore, AMissingFileIsAnEmptyTableAndADamagedOneIsSaid) {
    UidTable table;
    EXPECT_TRUE(table.Read(folder / UidFileName));
    EXPECT_TRUE(table.records.empty());
    ASSERT_FALSE(ReplaceFile(folder / UidFileName, "QUIMB95 UID 1\r\nE\t1\tzz\r\n"));
    EXPECT_FALSE(table.Read(folder / UidFileName));
    EXPECT_TRUE(table.records.empty());
    ASSERT_FALSE(ReplaceFile(folder / UidFileName, "something else\r\n"));
    EXPECT_FALSE(table.Read(folder / UidFileName));
}

TEST(Uids, NewUidsAreUuidsAndDiffer) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string uid = NewUid();
        ASSERT_EQ(uid.size(), 36u) << uid;
        EXPECT_EQ(uid[14], '4');
        seen.insert(uid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace quimb
