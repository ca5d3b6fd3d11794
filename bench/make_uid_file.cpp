// The DIARY.UID that a user of a calendar folder has beside a DIARY.DAT after a sync: every
// entry with its UID and what the sync last saw of its file. bench/make_data.sh puts one
// beside the benchmarks' diaries, so that a start reads what a real one reads.
//   make_uid_file <folder with DIARY.DAT>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "diary/diary.h"
#include "diary/sync/uid_store.h"
#include "files/safe_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_uid_file <folder with DIARY.DAT>\n", stderr);
        return 2;
    }
    quimb::Diary diary;
    diary.DataFolder = argv[1];
    diary.LoadDiary();
    if (diary.FileGuard.Unreadable()) {
        std::fprintf(stderr, "make_uid_file: %s cannot be read\n", diary.DiaryFilePath().c_str());
        return 1;
    }
    quimb::UidTable table;
    table.folder = "/home/user/.calendars/diary";
    table.NumberNewEntries(diary);
    const std::vector<quimb::UidTable::Line> lines = quimb::UidTable::LinesOf(diary);
    std::uint64_t n = 0;
    for (const quimb::UidTable::Line& line : lines) {
        quimb::SyncRecord& record = table.RecordOf(line.id);
        ++n;
        record.file = record.uid + ".ics";
        record.baseHash = 0x9e3779b97f4a7c15ULL * n;
        record.fileHash = 0xc2b2ae3d27d4eb4fULL * n;
        record.stamp = {true, ino_t(1000000 + n), off_t(420), 1765000000000000000LL + std::int64_t(n)};
        record.sequence = 1;
        record.lastModified = 1765000000;
        record.baseDate = 20251201;
    }
    const quimb::FileError error =
        quimb::ReplaceFile(diary.DataFolder / quimb::UidFileName, table.Write(lines));
    if (error) {
        std::fprintf(stderr, "make_uid_file: DIARY.UID not written\n");
        return 1;
    }
    return 0;
}
