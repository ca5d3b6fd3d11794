// The schedule window on a large diary (20,000 alarms, every box on), drawn off screen:
// filling and showing it with its first screen drawn, the first screen alone, and the copy.
// Run it with QT_QPA_PLATFORM=offscreen (set here when nothing else is).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPixmap>
#include <memory>
#include <string>

#include "bench/bench_data.h"
#include "diary/diary.h"
#include "diary/ui/alarm_form.h"
#include "diary/ui/schedule_form.h"

namespace {

using namespace quimb;

constexpr int kEntries = 20'000;
const TDateTime kNow = EncodeDate(2025, 6, 15) + EncodeTime(12, 0);

class NoHost : public AlarmHost {
  public:
    void AcknowledgeAlarm() override {}
    void GotoEvent(int, TDateTime, const EntryKey&) override {}
    AlarmClock AlarmClockNow() const override { return {}; }
};

struct Window {
    Window() {
        diary.TodayYear = 2025;
        diary.TodayMonth = 6;
        diary.TodayDay = 15;
        diary.ClockNow = kNow;
        FillRing(diary, kEntries, 31, [](int, TEvents& e) { e.EventType = etAlarm; });
        for (int s = 0; s < SlotCount; ++s) diary.CompactDay(s);
        form = std::make_unique<TScheduleForm>(diary, host);
        form->Clock = [] { return kNow; };
        form->cbFuture->blockSignals(true);
        form->cbFuture->setChecked(true);
        form->cbFuture->blockSignals(false);
    }
    Diary diary;
    NoHost host;
    std::unique_ptr<TScheduleForm> form;
};

// Made at the first benchmark that needs it (a filtered run may need none) and ended in
// main while the application still exists: a window must not outlive it.
std::unique_ptr<Window> theWindow;

Window& TheWindow() {
    if (!theWindow)
        theWindow = std::make_unique<Window>();
    return *theWindow;
}

// What the key sets off once the shown day is stored: the list filled, the window shown
// and its first screen drawn.
void BM_FillShowAndDraw(benchmark::State& state) {
    Window& w = TheWindow();
    for (auto _ : state) {
        w.form->hide();
        w.form->FillSchedule();
        const QPixmap screen = w.form->grab();
        benchmark::DoNotOptimize(screen.cacheKey());
    }
    state.counters["rows"] = w.form->List().Count();
}
BENCHMARK(BM_FillShowAndDraw)->Unit(benchmark::kMillisecond);

void BM_DrawFirstScreen(benchmark::State& state) {
    Window& w = TheWindow();
    w.form->FillSchedule();
    for (auto _ : state) {
        const QPixmap screen = w.form->grab();
        benchmark::DoNotOptimize(screen.cacheKey());
    }
}
BENCHMARK(BM_DrawFirstScreen)->Unit(benchmark::kMillisecond);

// The copy as the button does it: the lines, the conversion and the clipboard.
void BM_CopyClick(benchmark::State& state) {
    Window& w = TheWindow();
    w.form->FillSchedule();
    for (auto _ : state) w.form->CopyClick();
    state.counters["chars"] = double(QGuiApplication::clipboard()->text().size());
}
BENCHMARK(BM_CopyClick)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWindow.reset();
    return 0;
}
