// The diary's hot paths on a large diary: 20,000 entries, about 1 MB of DIARY.DAT.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_data.h"
#include "diary/diary.h"
#include "diary/diary_find.h"

namespace {

using namespace quimb;
namespace fs = std::filesystem;

constexpr int kEntries = 20'000;

// Today 15 January 2025; entries spread over every day of the window, times in order.
void Fill(Diary& d) {
    d.TodayYear = 2025;
    d.TodayMonth = 1;
    d.TodayDay = 15;
    FillRing(d, kEntries, 31, [](int i, TEvents& e) {
        e.EventType = std::uint8_t(i % 4);
        e.Locked = std::uint8_t(i % 7 == 0);
    });
}

struct Folder {
    Folder() {
        path = NewBenchFolder("bench_diary");
        Diary d;
        d.DataFolder = path;
        Fill(d);
        d.SaveDiary();
        bytes = fs::file_size(d.DiaryFilePath());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
    std::uintmax_t bytes = 0;
};

Folder& TheFolder() {
    static Folder f;
    return f;
}

// The ring as a run has it: read from the file, entries in file order.
void Loaded(Diary& d) {
    d.DataFolder = TheFolder().path;
    d.LoadDiary();
    d.TodayYear = 2025;
    d.TodayMonth = 1;
    d.TodayDay = 15;
}

void BM_LoadDiary(benchmark::State& state) {
    Diary d;
    d.DataFolder = TheFolder().path;
    for (auto _ : state) {
        d.LoadDiary();
        benchmark::DoNotOptimize(d.DiarySlots[0].get());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(TheFolder().bytes));
}
BENCHMARK(BM_LoadDiary)->Unit(benchmark::kMillisecond);

void BM_SaveDiary(benchmark::State& state) {
    Diary d;
    d.DataFolder = TheFolder().path;
    d.LoadDiary();
    for (auto _ : state) benchmark::DoNotOptimize(d.SaveDiary());
    state.SetBytesProcessed(state.iterations() * std::int64_t(TheFolder().bytes));
}
BENCHMARK(BM_SaveDiary)->Unit(benchmark::kMillisecond);

// The bytes of the file without the disk: what SaveDiary does before writing them.
void BM_WriteDiaryBytes(benchmark::State& state) {
    Diary d;
    Loaded(d);
    for (auto _ : state) benchmark::DoNotOptimize(d.WriteDiaryBytes());
}
BENCHMARK(BM_WriteDiaryBytes)->Unit(benchmark::kMillisecond);

void BM_CompactDay200(benchmark::State& state) {
    Diary d;
    for (auto _ : state) {
        state.PauseTiming();
        EntryLink* link = &d.DiarySlots[0];
        for (int i = 0; i < 200; ++i) {
            *link = Diary::NewEntry();
            (*link)->Time = std::uint16_t(2359 - i * 11);  // reversed: the most work
            if (i % 5 != 4)
                (*link)->Text = "entry text with trailing blanks  ";
            link = &(*link)->Next;
        }
        state.ResumeTiming();
        d.CompactDay(0);
    }
}
BENCHMARK(BM_CompactDay200)->Unit(benchmark::kMicrosecond);

void BM_FullScan(benchmark::State& state) {
    Diary d;
    Loaded(d);
    for (auto _ : state) {
        int n = 0;
        d.ScanStart(0);
        while (d.ScanNext()) ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond);

// Find next for a word that no entry holds: the whole window, wrapped once.
void BM_FindInDiaryMissingWord(benchmark::State& state) {
    Diary d;
    Loaded(d);
    for (auto _ : state)
        if (FindInDiary(d, EncodeDate(2025, 1, 15), "Quimbly"))
            state.SkipWithError("found a word that is not there");
}
BENCHMARK(BM_FindInDiaryMissingWord)->Unit(benchmark::kMillisecond);

// Now at the window's end, so the count walks every entry.
void BM_CountOverdue(benchmark::State& state) {
    Diary d;
    Loaded(d);
    const TDateTime now = EncodeDate(2025, 12, 1);
    for (auto _ : state) {
        d.CountOverdue(now);
        benchmark::DoNotOptimize(d.OverdueCount);
    }
}
BENCHMARK(BM_CountOverdue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
