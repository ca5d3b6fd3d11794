// The calculator page on the offscreen platform: one key press through to the repainted
// stack display, and a paste of 10,000 characters, which repaints once at its end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QTest>
#include <memory>

#include "calculator/ui/calculator_grid.h"
#include "calculator/ui/calculator_page.h"

namespace {

using namespace quimb;

struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct ShownPage {
    Calculator calc;
    std::unique_ptr<TCalculatorPage> page;
    PaintCounter counter;
    ShownPage() : page(std::make_unique<TCalculatorPage>(calc)) {
        page->resize(TCalculatorPage::DesignWidth, TCalculatorPage::DesignHeight);
        page->show();
        (void)QTest::qWaitForWindowExposed(page.get());
        page->CalculatorGrid->setFocus();
        QCoreApplication::processEvents();
        page->CalculatorGrid->installEventFilter(&counter);
    }
};

// "7" pressed and released on the grid, then the event loop runs the repaint it asked for.
// The typed number grows to 309 digits, fails the conversion and starts again, as typing
// would.
void BM_KeyToRepaintedGrid(benchmark::State& state) {
    ShownPage shown;
    for (auto _ : state) {
        QTest::keyClick(shown.page->CalculatorGrid, Qt::Key_7);
        QCoreApplication::processEvents();
    }
    state.counters["paints_per_key"] = double(shown.counter.paints) / double(state.iterations());
}
BENCHMARK(BM_KeyToRepaintedGrid)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Ctrl+V with 10,000 characters on the clipboard, every one of them taken: numbers,
// Enter and additions.
void BM_Paste10000Characters(benchmark::State& state) {
    ShownPage shown;
    QString text;
    while (text.size() < 10'000) text += QStringLiteral("123\r456+");
    text.truncate(10'000);
    QGuiApplication::clipboard()->setText(text);
    for (auto _ : state) {
        shown.calc.CalcClear();
        QTest::keyClick(shown.page->CalculatorGrid, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    state.counters["paints_per_paste"] =
        double(shown.counter.paints) / double(state.iterations());
    state.counters["X"] = shown.calc.CalcStack[regX];
}
BENCHMARK(BM_Paste10000Characters)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
