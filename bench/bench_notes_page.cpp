// The notes page's user actions on a large book (10 MB in 2,000 categories): switching
// between two pages of 100 KB (the store of the page left and the show of the one
// entered), switching a 5,000-row page from text to table and back, sorting those rows
// from the tool bar, and building the page with the book loaded, as at start-up. Every
// action is timed with the events it leaves behind (layout and paint) on the offscreen
// screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <random>

#include "notes/notes.h"
#include "notes/ui/notes_grid.h"
#include "notes/ui/notes_page.h"

namespace {

constexpr int kCategories = 2000;
constexpr std::size_t kBookBytes = 10'000'000;
constexpr std::size_t kBigPageBytes = 100'000;
constexpr int kTableRows = 5000;

std::string RandomLine(std::mt19937& random, std::size_t length) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string line;
    for (std::size_t i = 0; i < length; ++i) {
        const auto r = random() % 80;
        line += r < 62 ? kLetters[r] : r < 70 ? ' ' : r < 72 ? '\t' : char(0xc8 + (r - 72));
    }
    return line;
}

void FillPage(quimb::TNotePage& page, std::mt19937& random, std::size_t bytes) {
    for (std::size_t n = 0; n < bytes;) {
        page.Lines.push_back(RandomLine(random, 20 + random() % 80));
        n += page.Lines.back().size() + 2;
    }
}

// The core bench's book: 20 groups of 99 under the root, 10 MB of lines, and three
// pages to work on: "Big A" and "Big B" of 100 KB, "Table" of 5,000 rows.
void WriteBook(const std::filesystem::path& folder) {
    quimb::Notes notes;
    notes.DataFolder = folder;
    std::mt19937 random(7);
    std::string widths;
    for (int i = 0; i < 10; ++i) widths += "0064";
    notes.ReadNotes(
        "\xff"
        "10" +
        widths + "Book\r\n");
    std::vector<quimb::Category*> all = {notes.RootCategory()};
    for (int i = 0; i < 20; ++i) {
        quimb::Category* group =
            notes.AddCategory(notes.RootCategory(), "Group " + std::to_string(i));
        all.push_back(group);
        for (int j = 0; j < 99 && int(all.size()) < kCategories - 3; ++j)
            all.push_back(notes.AddCategory(group, "Category " + std::to_string(j)));
    }
    const std::size_t perPage = (kBookBytes - 2 * kBigPageBytes - 300'000) / all.size();
    for (quimb::Category* c : all) {
        c->Page = quimb::NewPage();
        c->Page->AsTable = std::uint8_t(random() % 2);
        FillPage(*c->Page, random, perPage);
    }
    for (const char* name : {"Big A", "Big B"}) {
        quimb::Category* big = notes.AddCategory(notes.RootCategory(), name);
        big->Page = quimb::NewPage();
        FillPage(*big->Page, random, kBigPageBytes);
    }
    quimb::Category* table = notes.AddCategory(notes.RootCategory(), "Table");
    table->Page = quimb::NewPage();
    table->Page->Lines.push_back("Name\tPhone\tE-mail\tNote");
    for (int r = 0; r < kTableRows; ++r)
        table->Page->Lines.push_back(RandomLine(random, 3 + random() % 12) + "\t" +
                                     std::to_string(random() % 1000000) + "\t" +
                                     RandomLine(random, 30));
    notes.SaveNotes();
}

struct Book {
    QTemporaryDir dir;
    Book() { WriteBook(dir.path().toStdString()); }
    std::filesystem::path Folder() const { return dir.path().toStdString(); }
};

Book& TheBook() {
    static Book book;
    return book;
}

struct ShownPage {
    quimb::Notes notes;
    std::unique_ptr<quimb::TNotesPage> page;
    ShownPage() {
        notes.DataFolder = TheBook().Folder();
        page = std::make_unique<quimb::TNotesPage>(notes);
        page->resize(800, 600);
        page->show();
        notes.ReloadNotes();
        Settle();
    }
    quimb::Category* Named(const char* name) const {
        quimb::Category* root = notes.RootCategory();
        for (int i = 0; i < root->ChildCount(); ++i)
            if (root->Child(i)->Name() == name)
                return root->Child(i);
        return nullptr;
    }
    static void Settle() { QCoreApplication::processEvents(); }
};

// One switch each way per iteration; the time is given per switch.
void BM_SwitchBetweenTwo100KBPages(benchmark::State& state) {
    ShownPage shown;
    quimb::Category* a = shown.Named("Big A");
    quimb::Category* b = shown.Named("Big B");
    a->Page->AsTable = b->Page->AsTable = std::uint8_t(state.range(0));
    shown.notes.Select(a);
    ShownPage::Settle();
    for (auto _ : state) {
        shown.notes.Select(b);
        ShownPage::Settle();
        shown.notes.Select(a);
        ShownPage::Settle();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 2);
}
BENCHMARK(BM_SwitchBetweenTwo100KBPages)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("table")
    ->Unit(benchmark::kMillisecond);

// The two view buttons on the 5,000-row page; each direction is reported by itself.
void BM_Switch5000RowsTextTableText(benchmark::State& state) {
    ShownPage shown;
    shown.notes.Select(shown.Named("Table"));
    ShownPage::Settle();
    QElapsedTimer clock;
    double toTable = 0, toText = 0;
    for (auto _ : state) {
        clock.start();
        shown.page->NotesAsGridButton->click();
        ShownPage::Settle();
        toTable += double(clock.nsecsElapsed());
        clock.start();
        shown.page->NotesAsMemoButton->click();
        ShownPage::Settle();
        toText += double(clock.nsecsElapsed());
    }
    const double n = double(state.iterations());
    state.counters["to_table_ms"] = toTable / n / 1e6;
    state.counters["to_text_ms"] = toText / n / 1e6;
}
BENCHMARK(BM_Switch5000RowsTextTableText)->Unit(benchmark::kMillisecond);

void BM_Sort5000RowsFromTheToolBar(benchmark::State& state) {
    ShownPage shown;
    shown.notes.Select(shown.Named("Table"));
    shown.page->NotesAsGridButton->click();
    ShownPage::Settle();
    quimb::TNotesGrid* grid = shown.page->NotesGrid;
    grid->SetCurrent(state.range(0) ? 2 : 1, 1);  // phone numbers, or names
    const quimb::Table unsorted = grid->Rows();
    for (auto _ : state) {
        state.PauseTiming();
        grid->Rows() = unsorted;
        grid->GridModel()->RowsChanged();
        ShownPage::Settle();
        state.ResumeTiming();
        shown.page->SortButton->click();
        ShownPage::Settle();
    }
}
BENCHMARK(BM_Sort5000RowsFromTheToolBar)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("numeric")
    ->Unit(benchmark::kMillisecond);

// What the notes page adds to a start: the page built and the notes loaded into it.
// book 0: an empty folder (the default tree); 1: the 10 MB book. shown 0: the page
// waits behind the diary, as at a start; 1: it is shown and painted as well.
void BM_NotesPageAtStartUp(benchmark::State& state) {
    QTemporaryDir empty;
    const std::filesystem::path folder =
        state.range(0) ? TheBook().Folder() : std::filesystem::path(empty.path().toStdString());
    for (auto _ : state) {
        quimb::Notes notes;
        notes.DataFolder = folder;
        auto page = std::make_unique<quimb::TNotesPage>(notes);
        notes.ReloadNotes();
        if (state.range(1)) {
            page->resize(800, 600);
            page->show();
        }
        ShownPage::Settle();
        state.PauseTiming();
        page.reset();
        notes.FreeNotes();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NotesPageAtStartUp)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->ArgNames({"book", "shown"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen screen's notes about what it cannot do would bury the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
