// The saver of soak_kill_save.sh: DIARY.DAT and NOTES.DAT loaded and saved the way the
// program does it, so that the script can kill it at any moment of a save.
//   soak_saver make <dir>               writes a DIARY.DAT of about 1 MB and a NOTES.DAT
//                                       of about 5 MB
//   soak_saver save <dir> <gen>         loads both, marks them with the generation, prints
//                                       "saving", saves both, prints "saved"
//   soak_saver theirs <dir> <gen> <ms>  another program: after <ms> milliseconds swaps its
//                                       own DIARY.DAT (one entry "theirs <gen>") in, and
//                                       keeps what it displaced as <dir>/../displaced
//   soak_saver check <dir> <old> <gen>  says of each file whether it holds the bytes it had
//                                       before (kept in <old>) or the ones generation
//                                       <gen> made from them, and names anything else left
//                                       in <dir>
#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "diary/diary.h"
#include "files/safe_file.h"
#include "notes/notes.h"

namespace {

namespace fs = std::filesystem;
using namespace quimb;

std::string Generation(int gen) {
    char text[32];
    std::snprintf(text, sizeof text, "generation %06d", gen);
    return text;
}

void Mark(Diary& diary, Notes& notes, int gen) {
    if (!diary.DiarySlots[0])
        diary.DiarySlots[0] = Diary::NewEntry();
    diary.DiarySlots[0]->Text = Generation(gen);
    TNotePage& page = *notes.RootCategory()->Page;
    if (page.Lines.empty())
        page.Lines.push_back({});
    page.Lines.replace(0, Generation(gen));
}

void Load(const fs::path& dir, Diary& diary, Notes& notes) {
    diary.DataFolder = dir;
    notes.DataFolder = dir;
    diary.LoadDiary();
    notes.LoadNotes();
    if (!notes.RootCategory()->Page)
        notes.RootCategory()->Page = NewPage();
}

std::string Line(std::mt19937& random, std::size_t length) {
    std::string line;
    for (std::size_t i = 0; i < length; ++i) line += char('a' + random() % 26);
    return line;
}

int Make(const fs::path& dir) {
    std::mt19937 random(11);
    Diary diary;
    Notes notes;
    Load(dir, diary, notes);
    for (int slot = 0; slot < SlotCount; ++slot) {
        EntryLink* link = &diary.DiarySlots[std::size_t(slot)];
        for (std::size_t bytes = 0; bytes < 1'000'000 / SlotCount; bytes += 48) {
            *link = Diary::NewEntry();
            (*link)->EventType = std::uint8_t(random() % 4);
            (*link)->Time = std::uint16_t(random() % 24 * 100 + random() % 60);
            (*link)->Text = Line(random, 40);
            link = &(*link)->Next;
        }
    }
    for (int c = 0; c < 200; ++c) {
        Category* category =
            notes.AddCategory(notes.RootCategory(), "Category " + std::to_string(c));
        category->Page = NewPage();
        for (std::size_t bytes = 0; bytes < 5'000'000 / 200; bytes += 62)
            category->Page->Lines.push_back(Line(random, 60));
    }
    Mark(diary, notes, 0);
    return diary.SaveDiary() && notes.SaveNotes() ? 0 : 1;
}

int Save(const fs::path& dir, int gen) {
    Diary diary;
    Notes notes;
    Load(dir, diary, notes);
    Mark(diary, notes, gen);
    std::printf("saving\n");
    std::fflush(stdout);
    const bool saved = diary.SaveDiary() && notes.SaveNotes();
    std::printf("%s\n", saved ? "saved" : "failed");
    return saved ? 0 : 1;
}

std::string Bytes(const fs::path& file) {
    std::string bytes;
    ReadWholeFile(file, bytes);
    return bytes;
}

int Check(const fs::path& dir, const fs::path& old, int gen) {
    Diary diary;
    Notes notes;
    Load(old, diary, notes);
    Mark(diary, notes, gen);
    const std::pair<const char*, std::string> files[] = {{"DIARY.DAT", diary.WriteDiaryBytes()},
                                                         {"NOTES.DAT", notes.NotesBytes()}};
    int bad = 0;
    for (const auto& [name, made] : files) {
        const std::string now = Bytes(dir / name);
        if (now == Bytes(old / name)) {
            std::printf("%s old\n", name);
        } else if (now == made) {
            std::printf("%s new\n", name);
        } else {
            std::printf("%s BAD %zu\n", name, now.size());
            ++bad;
        }
    }
    // Anything else: a temporary named in the moment before its rename holds the new
    // file whole (it was synced before it got the name).
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename();
        if (name == "DIARY.DAT" || name == "NOTES.DAT")
            continue;
        const std::string bytes = Bytes(entry.path());
        const bool whole = bytes == files[0].second || bytes == files[1].second;
        std::printf("LEFT %s %zu %s\n", name.c_str(), bytes.size(), whole ? "whole" : "partial");
    }
    return bad;
}

int Theirs(const fs::path& dir, int gen, int ms) {
    std::string bytes;
    char line[64];
    std::snprintf(line, sizeof line, "000000theirs %06d\r\n", gen);
    bytes += line;
    for (int s = 0; s < SlotCount; ++s) bytes += "\xff\r\n";
    const fs::path mine = dir.parent_path() / "theirs.tmp";
    if (ReplaceFile(mine, bytes))
        return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    // Swapped in, so that what it displaced is seen: a version of the saver's already in
    // place that this one replaces is this program's doing, not a loss by the saver.
    if (::renameat2(AT_FDCWD, mine.c_str(), AT_FDCWD, (dir / "DIARY.DAT").c_str(),
                    RENAME_EXCHANGE) != 0)
        return 1;
    return ::rename(mine.c_str(), (dir.parent_path() / "displaced").c_str()) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode == "make")
        return Make(argv[2]);
    if (mode == "save" && argc == 4)
        return Save(argv[2], std::atoi(argv[3]));
    if (mode == "theirs" && argc == 5)
        return Theirs(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (mode == "check" && argc == 5)
        return Check(argv[2], argv[3], std::atoi(argv[4]));
    std::fprintf(stderr, "usage: soak_saver make DIR | save DIR GEN | check DIR OLD GEN\n");
    return 2;
}
