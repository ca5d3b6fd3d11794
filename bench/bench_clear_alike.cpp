// Clear alike over a day holding thousands of copies of the entry: one pass a day.
#include <benchmark/benchmark.h>

#include "diary/diary.h"
#include "diary/ui/event_ops.h"
#include "text/date_time.h"

using namespace quimb;

// Each iteration builds its own diary with the clock stopped, so every timed call starts from the
// same full chain.
static void BM_ClearAlikeOneFullDay(benchmark::State& state) {
    const int copies = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Diary d;
        d.TodayYear = 2026;
        d.TodayMonth = 12;
        d.TodayDay = 1;
        // Points at the owning pointer to fill next, so each append goes straight to the chain's
        // end without walking it.
        EntryLink* link = &d.DiarySlots[SlotIndex(12, 20)];
        for (int i = 0; i < copies; ++i) {
            *link = Diary::NewEntry();
            (*link)->Time = 930;
            (*link)->Text = "Stand-up meeting";
            link = &(*link)->Next;
        }
        // The day shown is 1 December, while the copies sit on the 20th.
        d.DisplayedSlot = std::uint16_t(SlotIndex(12, 1));
        d.LoadDay(12, 1);
        state.ResumeTiming();
        ClearAlike(d, EncodeDate(2026, 12, 1), 930, "Stand-up meeting");
        benchmark::DoNotOptimize(d.DiarySlots[SlotIndex(12, 20)].get());
    }
}
// Ten times the copies: linear work takes about ten times as long, quadratic work about a hundred.
BENCHMARK(BM_ClearAlikeOneFullDay)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
