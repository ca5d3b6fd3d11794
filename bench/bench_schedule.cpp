// The schedule window's list on a large diary: 20,000 alarms over the whole window, so that
// with every box on each of them is listed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
        std::string t = (fs::temp_directory_path() / "bench_schedule.XXXXXX").string();
        folder = ::mkdtemp(t.data());
        Diary d;
        d.DataFolder = folder;
        std::unique_ptr<TEvents>* tail[SlotCount];
        for (int s = 0; s < SlotCount; ++s) tail[s] = &d.DiarySlots[s];
        for (int i = 0; i < kEntries; ++i) {
            const int month = 1 + i % 12, day = 1 + (i / 12) % 31;
            const int slot = SlotIndex(month, day);
            auto e = Diary::NewEntry();
            e->EventType = etAlarm;
            e->Time = std::uint16_t((i / 372) % 24 * 100 + i % 60);
            e->Text = "Entry " + std::to_string(i) + ": meeting with the team about the plan";
            *tail[slot] = std::move(e);
            tail[slot] = &(*tail[slot])->Next;
        }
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
