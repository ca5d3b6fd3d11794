// The calendar folder (vdir) of a 20,000-entry diary: the first full sync, a save that
// changed nothing, a look at the folder when nothing changed, and one event changed by
// another program coming into the diary. The folder is made in $BENCH_VDIR_DIR (default: the
// temporary folder); on a disk that discards blocks, removing 20,000 files afterwards takes
// a while.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_data.h"
#include "diary/diary.h"
#include "diary/sync/vdir_sync.h"

namespace {

using namespace quimb;
namespace fs = std::filesystem;

constexpr int kEntries = 20'000;
constexpr std::int64_t kNow = 1736900000;

// Today 15 January 2025; entries on every day that exists, times spread.
void Fill(Diary& d) {
    d.TodayYear = 2025;
    d.TodayMonth = 1;
    d.TodayDay = 15;
    FillRing(d, kEntries, 28, [](int i, TEvents& e) { e.EventType = std::uint8_t(i % 4); });
}

fs::path NewFolder() {
    return NewBenchFolder("bench_vdir", std::getenv("BENCH_VDIR_DIR"));
}

// A diary whose folder is in step.
struct Synced {
    Synced() : folder(NewFolder()) {
        Fill(diary);
        WriteVdir(table, TakeSyncSnapshot(diary, table, folder, 0, kNow));
    }
    ~Synced() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    Diary diary;
    UidTable table;
    fs::path folder;
};

Synced& TheSynced() {
    static Synced s;
    return s;
}

void BM_FirstFullSync(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Diary diary;
        Fill(diary);
        UidTable table;
        const fs::path folder = NewFolder();
        state.ResumeTiming();
        const VdirWriteResult r = WriteVdir(table, TakeSyncSnapshot(diary, table, folder, 0, kNow));
        benchmark::DoNotOptimize(r.written);
        state.PauseTiming();
        if (r.written != kEntries)
            state.SkipWithError("not every entry was written");
        std::error_code ec;
        fs::remove_all(folder, ec);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFullSync)->Unit(benchmark::kMillisecond)->Iterations(1);

// What every save adds when no entry changed.
void BM_SaveNothingChanged(benchmark::State& state) {
    Synced& s = TheSynced();
    for (auto _ : state) {
        const VdirWriteResult r =
            WriteVdir(s.table, TakeSyncSnapshot(s.diary, s.table, s.folder, 0, kNow));
        if (r.written != 0) {
            state.SkipWithError("wrote again");
            break;
        }
    }
}
BENCHMARK(BM_SaveNothingChanged)->Unit(benchmark::kMillisecond);

// A look at every file when nothing changed: at the start, and at a restore after the
// folder changed unseen (a watch that lost events).
void BM_LookNothingChanged(benchmark::State& state) {
    Synced& s = TheSynced();
    for (auto _ : state) {
        const FolderScan scan = ScanVdir(s.table, s.folder);
        if (!scan.changes.empty()) {
            state.SkipWithError("saw changes");
            break;
        }
    }
}
BENCHMARK(BM_LookNothingChanged)->Unit(benchmark::kMillisecond);

// vdirsyncer puts a new version of one event in place; it comes into the diary.
void BM_ApplyOneChangedEvent(benchmark::State& state) {
    Synced& s = TheSynced();
    const TEvents& first = *s.diary.DiarySlots[0];
    const std::string name = s.table.records.at(first.Id).file;
    const std::string uid = s.table.records.at(first.Id).uid;
    static int n = 0;  // each run of the function writes versions not seen before
    for (auto _ : state) {
        state.PauseTiming();
        {
            const fs::path temp = s.folder / ".new";
            std::ofstream(temp) << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n"
                                   "BEGIN:VEVENT\r\nUID:"
                                << uid << "\r\nDTSTAMP:20250101T000000Z\r\nDTSTART:20250101T0"
                                << (n % 10) << "3000\r\nSUMMARY:Changed elsewhere " << n
                                << "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
            fs::rename(temp, s.folder / name);
            ++n;
        }
        state.ResumeTiming();
        // The folder watch names the file that changed.
        const FolderScan scan = ScanVdirFiles(s.table, s.folder, {name});
        const ApplyResult r = ApplyFolderChanges(s.diary, s.table, scan.changes);
        if (r.changed != 1) {
            state.SkipWithError("the change did not come in");
            break;
        }
    }
}
BENCHMARK(BM_ApplyOneChangedEvent)->Unit(benchmark::kMillisecond);

// What a start adds to the reading of DIARY.DAT: DIARY.UID read and attached to the entries.
void BM_ReadUidFileAtStart(benchmark::State& state) {
    Diary diary;
    Fill(diary);
    UidTable table;
    table.NumberNewEntries(diary);
    const fs::path folder = NewFolder();
    const fs::path file = folder / UidFileName;
    if (ReplaceFile(file, table.Write(UidTable::LinesOf(diary))))
        state.SkipWithError("DIARY.UID not written");
    for (auto _ : state) {
        UidTable read;
        if (!read.Read(file)) {
            state.SkipWithError("DIARY.UID not read");
            break;
        }
        read.AttachIds(diary);
        benchmark::DoNotOptimize(read.records.size());
    }
    state.counters["bytes"] = double(fs::file_size(file));
    fs::remove_all(folder);
}
BENCHMARK(BM_ReadUidFileAtStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
