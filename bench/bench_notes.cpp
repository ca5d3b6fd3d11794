// The notes book's hot paths on a large book: 10 MB of pages in 2,000 categories.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <random>

#include "notes/notes.h"
#include "notes/notes_find.h"
#include "notes/table_operations.h"
#include "text/text_helpers.h"

namespace {

constexpr int kCategories = 2000;
constexpr std::size_t kBookBytes = 10'000'000;

std::string RandomLine(std::mt19937& random, std::size_t length) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string line;
    for (std::size_t i = 0; i < length; ++i) {
        const auto r = random() % 80;
        // Letters and digits, blanks, TABs and a few accented letters.
        line += r < 62 ? kLetters[r] : r < 70 ? ' ' : r < 72 ? '\t' : char(0xc8 + (r - 72));
    }
    return line;
}

// 20 categories under the root, 99 under each of them; 10 MB of lines in all.
void FillBook(quimb::Notes& notes) {
    std::mt19937 random(7);
    notes.BuildDefaultTree();
    while (notes.RootCategory()->ChildCount() > 0) {
        quimb::Category* c = notes.RootCategory()->Child(0);
        while (c->ChildCount() > 0) notes.DeleteCategory(*c->Child(0));
        notes.DeleteCategory(*c);
    }
    std::vector<quimb::Category*> all = {notes.RootCategory()};
    for (int i = 0; i < 20; ++i) {
        quimb::Category* group =
            notes.AddCategory(notes.RootCategory(), "Group " + std::to_string(i));
        all.push_back(group);
        for (int j = 0; j < 99 && int(all.size()) < kCategories; ++j)
            all.push_back(notes.AddCategory(group, "Category " + std::to_string(j)));
    }
    const std::size_t perPage = kBookBytes / all.size();
    for (quimb::Category* c : all) {
        c->Page = quimb::NewPage();
        c->Page->AsTable = std::uint8_t(random() % 2);
        for (std::size_t bytes = 0; bytes < perPage;) {
            c->Page->Lines.push_back(RandomLine(random, 20 + random() % 80));
            bytes += c->Page->Lines.back().size() + 2;
        }
    }
}

struct Book {
    QTemporaryDir dir;
    quimb::Notes notes;
    Book() {
        notes.DataFolder = dir.path().toStdString();
        FillBook(notes);
        notes.SaveNotes();
    }
};

Book& TheBook() {
    static Book book;
    return book;
}

// Loading alone: the previous book is released outside the timing. Its memory
// stays with the process, as it does when the shell frees and loads again; a
// process's first load also pays for the pages it touches first.
void BM_LoadNotes(benchmark::State& state) {
    Book& book = TheBook();
    for (auto _ : state) {
        state.PauseTiming();
        book.notes.FreeNotes();
        state.ResumeTiming();
        book.notes.LoadNotes();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(std::filesystem::file_size(book.notes.NotesFile())));
}
BENCHMARK(BM_LoadNotes)->Unit(benchmark::kMillisecond);

// As on restoring the window after the diary file changed: release, then load.
void BM_FreeAndLoadNotes(benchmark::State& state) {
    Book& book = TheBook();
    for (auto _ : state) {
        book.notes.FreeNotes();
        book.notes.LoadNotes();
    }
}
BENCHMARK(BM_FreeAndLoadNotes)->Unit(benchmark::kMillisecond);

void BM_SaveNotes(benchmark::State& state) {
    Book& book = TheBook();
    book.notes.LoadNotes();
    for (auto _ : state)
        if (!book.notes.SaveNotes())
            state.SkipWithError("save failed");
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(std::filesystem::file_size(book.notes.NotesFile())));
}
BENCHMARK(BM_SaveNotes)->Unit(benchmark::kMillisecond);

// What a save holds the window's thread for: taking the book as it stands (each record's
// line, and its page shared); making the bytes and writing them run beside.
void BM_MakeSaveJob(benchmark::State& state) {
    Book& book = TheBook();
    book.notes.LoadNotes();
    for (auto _ : state) {
        quimb::SaveJob job = book.notes.SaveNotesJob();
        benchmark::DoNotOptimize(job);
        state.PauseTiming();
        job = {};  // released outside the timing, as the worker does
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(std::filesystem::file_size(book.notes.NotesFile())));
}
BENCHMARK(BM_MakeSaveJob)->Unit(benchmark::kMillisecond);

// Find's search through every page, joined with CR LF as Find sees them.
void BM_PosNoCaseMissingWord(benchmark::State& state) {
    Book& book = TheBook();
    book.notes.LoadNotes();
    std::string text;
    text.reserve(kBookBytes + kBookBytes / 10);
    std::vector<const quimb::Category*> stack = {book.notes.RootCategory()};
    while (!stack.empty()) {
        const quimb::Category* c = stack.back();
        stack.pop_back();
        for (std::string_view line : c->Page->Lines) (text += line) += "\r\n";
        for (int i = 0; i < c->ChildCount(); ++i) stack.push_back(c->Child(i));
    }
    for (auto _ : state) benchmark::DoNotOptimize(quimb::PosNoCase(1, "Quimbly", text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_PosNoCaseMissingWord)->Unit(benchmark::kMillisecond);

// Find next from the first category through the whole book: a word that is not there,
// and one that stands only at the end of the last category in tree order.
void BM_FindInNotes(benchmark::State& state) {
    Book& book = TheBook();
    book.notes.LoadNotes();
    quimb::Category* last = book.notes.RootCategory();
    while (last->ChildCount() > 0) last = last->Child(last->ChildCount() - 1);
    const bool present = state.range(0) == 1;
    quimb::PageLines& lines = last->Page->Lines;
    const std::string lastLine(lines.back());
    if (present)
        lines.replace(lines.size() - 1, lastLine + " Quimbly");
    for (auto _ : state) {
        book.notes.Select(book.notes.RootCategory());
        book.notes.FindStart = 1;
        const auto hit = quimb::FindInNotes(book.notes, "quimbly");
        if (hit.has_value() != present || (hit && hit->Node != last))
            state.SkipWithError("wrong result");
    }
    lines.replace(lines.size() - 1, lastLine);
    state.SetLabel(present ? "last occurrence" : "not there");
}
BENCHMARK(BM_FindInNotes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

quimb::Table SortTable(bool numeric) {
    std::mt19937 random(11);
    quimb::Table table(5001);
    table[0] = quimb::SplitLine("Name\tPhone\tNote");
    for (std::size_t r = 1; r < table.size(); ++r) {
        table[r] = quimb::SplitLine(RandomLine(random, 40));
        table[r][1] =
            numeric ? std::to_string(random() % 100000) : RandomLine(random, 3 + random() % 12);
        if (random() % 50 == 0)
            table[r][1].clear();
    }
    return table;
}

void BM_SortTable(benchmark::State& state) {
    const bool numeric = state.range(0) != 0;
    const quimb::Table unsorted = SortTable(numeric);
    for (auto _ : state) {
        state.PauseTiming();
        quimb::Table table = unsorted;
        state.ResumeTiming();
        quimb::SortRows(table, 1, 1);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_SortTable)->Arg(0)->Arg(1)->ArgName("numeric")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
