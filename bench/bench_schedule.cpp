// The schedule window's list on a large diary: 20,000 alarms over the whole window, so that
// with every box on each of them is listed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_data.h"
#include "diary/diary.h"
#include "diary/schedule_list.h"

namespace {

using namespace quimb;
namespace fs = std::filesystem;

constexpr int kEntries = 20'000;
// Today 15 June 2025 at noon: the window runs from May 2025 to April 2026.
const TDateTime kNow = EncodeDate(2025, 6, 15) + EncodeTime(12, 0);

void SetToday(Diary& d) {
    d.TodayYear = 2025;
    d.TodayMonth = 6;
    d.TodayDay = 15;
    d.ClockNow = kNow;
}

// The ring as a run has it: written to DIARY.DAT and read back, entries in file order.
struct Ring {
    Ring() {
        folder = NewBenchFolder("bench_schedule");
        Diary d;
        d.DataFolder = folder;
        FillRing(d, kEntries, 31, [](int, TEvents& e) { e.EventType = etAlarm; });
        for (int s = 0; s < SlotCount; ++s) d.CompactDay(s);
        d.SaveDiary();
    }
    ~Ring() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    void Load(Diary& d) const {
        d.DataFolder = folder;
        d.LoadDiary();
        SetToday(d);
    }
    fs::path folder;
};

const Ring& TheRing() {
    static Ring r;
    return r;
}

void BM_FillAllBoxes(benchmark::State& state) {
    Diary d;
    TheRing().Load(d);
    ScheduleList list;
    for (auto _ : state) {
        list.Fill(d, {true, true, true}, kNow);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["rows"] = list.Count();
}
BENCHMARK(BM_FillAllBoxes)->Unit(benchmark::kMillisecond);

// The boxes at start: the alarms up to today.
void BM_FillDefaultBoxes(benchmark::State& state) {
    Diary d;
    TheRing().Load(d);
    ScheduleList list;
    for (auto _ : state) {
        list.Fill(d, {true, false, true}, kNow);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["rows"] = list.Count();
}
BENCHMARK(BM_FillDefaultBoxes)->Unit(benchmark::kMillisecond);

void BM_CopyAllBoxes(benchmark::State& state) {
    Diary d;
    TheRing().Load(d);
    ScheduleList list;
    list.Fill(d, {true, true, true}, kNow);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = list.ClipText();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
}
BENCHMARK(BM_CopyAllBoxes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
