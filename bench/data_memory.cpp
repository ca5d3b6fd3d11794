// Memory of the loaded data, file by file: loads DIARY.DAT and NOTES.DAT from a folder
// the way the program does (the notes on their own thread) and prints, for each, the
// heap in use and the resident memory it added, per byte of its file. Resident memory
// counts what the heap keeps but no longer uses, so the two figures side by side show
// whether the data or the allocator is the larger cost.
//   data_memory <folder>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "diary/diary.h"
#include "diary/entry_pool.h"
#include "notes/notes.h"

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// In use: the arenas' chunks, the blocks the allocator maps on their own (the large ones:
// a big file's text is mostly these) and the diary's entries, cut from blocks of their own.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd + quimb::EntryPool::BytesInUse();
}

struct Mark {
    std::size_t heap = HeapInUse();
    long rss = ResidentKiB();
};

void Report(const char* what, const Mark& before, std::uintmax_t fileBytes) {
    const Mark after;
    const double bytes = double(fileBytes > 0 ? fileBytes : 1);
    std::printf("%-28s %10ju bytes  heap %5.2f  RSS %5.2f bytes per byte of file\n", what,
                fileBytes, (double(after.heap) - double(before.heap)) / bytes,
                double(after.rss - before.rss) * 1024.0 / bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: data_memory <folder with DIARY.DAT and NOTES.DAT>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    const std::uintmax_t diaryBytes = std::filesystem::file_size(folder / "DIARY.DAT", error);
    const std::uintmax_t notesBytes = std::filesystem::file_size(folder / "NOTES.DAT", error);

    quimb::Diary diary;
    diary.DataFolder = folder;
    Mark start;
    diary.LoadDiary();
    Report("diary", start, diaryBytes);

    quimb::Notes notes;
    notes.DataFolder = folder;
    start = Mark();
    notes.StartLoadingNotes();
    notes.FinishLoadingNotes();
    Report("notes (loading thread)", start, notes.RootCategory() ? notesBytes : 0);

    start = Mark();
    malloc_trim(0);
    Report("malloc_trim(0) afterwards", start, notesBytes);
    return 0;
}
