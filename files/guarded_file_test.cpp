/*
 * Drives GuardedFile against real files in a temporary folder made for each test, with the clock
 * and the time zone pinned so that side file names can be compared literally. A typical test
 * writes the file, lets Load record it, plays the other program by writing, renaming or removing
 * behind the guard's back, then saves and checks the outcome and the folder's contents. The order
 * matters: a change is judged against what was last read or written, so the interference has to
 * come after the Load.
 */
#include "files/guarded_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/piece_lines.h"

namespace quimb {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so comparing with a non-empty text also
// proves that the file exists.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Truncates and rewrites in place, so an existing file keeps its inode. The temporary stream
// closes before the function returns, so the next step finds the bytes there.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

class Guarded : public ::testing::Test {
  protected:
    Guarded() {
        std::string t = (fs::temp_directory_path() / "guarded_file_test.XXXXXX").string();
        // mkdtemp overwrites the six X's in the buffer, which therefore has to be writable.
        folder = ::mkdtemp(t.data());
        file = folder / "DIARY.DAT";
        // Reads moment at each call, so a test moves the clock by changing the field.
        guard.Now = [this] { return moment; };
        // The names are in local time: only under UTC does 1740824100 become 20250301-101500.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~Guarded() override {
        // With an error code the removal does not throw, which would end the program from a
        // destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Sorted, because a folder is listed in no fixed order. Dot files are listed too, so an exact
    // comparison also proves that no temporary was left behind.
    std::vector<std::string> Names(const fs::path& in) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(in)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Accepts every piece and drops the returned error; tests that care ask guard.LoadError().
    std::string Load() {
        std::string bytes;
        guard.Load(file, [&bytes](std::string_view piece) {
            bytes += piece;
            return true;
        });
        return bytes;
    }
    // The producer can run again for a side file, so it writes the same bytes at every call.
    SaveOutcome Save(const std::string& bytes) {
        return guard.Save(file, [&bytes](SafeFileWriter& w) { w.Write(bytes); });
    }

    fs::path folder, file;
    GuardedFile guard;
    std::time_t moment = 1740824100;  // 2025-03-01 10:15:00 UTC
};

// Another program (a sync tool, another machine) changed the file since it was read:
// its version is kept beside before ours replaces it, once.
TEST_F(Guarded, AFileChangedByAnotherProgramIsKeptBesideBeforeSaving) {
    const struct {
        const char* how;
        void (*change)(const fs::path&);
    } ways[] = {
        {"replaced",
         [](const fs::path& f) {
             WriteFile(f.string() + ".new", "theirs");
             fs::rename(f.string() + ".new", f);
         }},
        {"rewritten in place", [](const fs::path& f) { WriteFile(f, "theirs"); }},
        {"created where there was none",
         [](const fs::path& f) {
             // Removing a missing file is no error, and none exists here: this round's Load found
             // nothing.
             fs::remove(f);
             WriteFile(f, "theirs");
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // The round before moved the clock on and left its copies. The guard itself is shared by
        // the rounds, so Load must replace what it knew.
        moment = 1740824100;
        fs::remove_all(folder);
        fs::create_directory(folder);
        if (std::string(way.how) != "created where there was none")
            WriteFile(file, "ours, as read");
        Load();
        way.change(file);
        const SaveOutcome first = Save("ours, edited");
        EXPECT_TRUE(first.Saved());
        EXPECT_EQ(first.kept, folder / "DIARY.DAT.changed-20250301-101500");
        EXPECT_EQ(ReadFile(first.kept), "theirs");
        EXPECT_EQ(ReadFile(file), "ours, edited");

        // A minute later, so a copy kept by mistake would get a new name, ending in 101600, and
        // show up in the list.
        moment += 60;
        const SaveOutcome second = Save("ours, edited again");
        EXPECT_TRUE(second.Saved());
        EXPECT_EQ(second.kept, fs::path());
        EXPECT_EQ(Names(folder),
                  (std::vector<std::string>{"DIARY.DAT", "DIARY.DAT.changed-20250301-101500"}));
    }
}

TEST_F(Guarded, TwoChangesInTheSameSecondKeepTwoCopies) {
    WriteFile(file, "ours");
    Load();
    WriteFile(file, "theirs 1");
    EXPECT_EQ(Save("ours 2").kept.filename(), "DIARY.DAT.changed-20250301-101500");
    // 16 bytes against the 6 of "ours 2": size is part of FileStamp, so the stamps differ even if
    // both writes get the same time.
    WriteFile(file, "theirs 2, longer");
    const SaveOutcome outcome = Save("ours 3");
    EXPECT_EQ(outcome.kept.filename(), "DIARY.DAT.changed-20250301-101500-1");
    EXPECT_EQ(ReadFile(outcome.kept), "theirs 2, longer");
}

TEST_F(Guarded, AFailedSaveGoesToTheSideFileUntilTheFileIsSavedAgain) {
    WriteFile(file, "ours");
    Load();
    // Nothing can take the place of a folder, and its contents cannot be kept.
    fs::remove(file);
    // SafeFileWriter refuses a folder as its target with EISDIR. It stays empty because fs::remove
    // deletes no folder with something in it.
    fs::create_directory(file);
    const SaveOutcome failed = Save("edited");
    EXPECT_FALSE(failed.Saved());
    EXPECT_FALSE(failed.unreadable);
    ASSERT_EQ(failed.sideFile, folder / "DIARY.DAT.unsaved-20250301-101500");
    EXPECT_EQ(ReadFile(failed.sideFile), "edited");
    EXPECT_FALSE(failed.OnlyInMemory());

    moment += 60;  // one side file per run: the same name at the next failure
    EXPECT_EQ(Save("edited twice").sideFile, failed.sideFile);
    EXPECT_EQ(ReadFile(failed.sideFile), "edited twice");

    // With the way clear the save succeeds, and the exact list below shows that the side file went
    // with it.
    fs::remove(file);
    EXPECT_TRUE(Save("edited thrice").Saved());
    EXPECT_EQ(Names(folder), std::vector<std::string>{"DIARY.DAT"});
}

// After a load the data no longer carry on from the side file's: it stays.
TEST_F(Guarded, ASideFileOutlivesALoad) {
    WriteFile(file, "ours");
    Load();
    fs::remove(file);
    fs::create_directory(file);
    const fs::path side = Save("edited").sideFile;
    fs::remove(file);
    WriteFile(file, "theirs");
    // This Load is the whole difference from the test before, where the next good save removed the
    // side file.
    Load();
    EXPECT_TRUE(Save("theirs, edited").Saved());
    EXPECT_EQ(ReadFile(side), "edited");
}

TEST_F(Guarded, WhenTheDataFolderIsGoneTheSideFileGoesToTheFallbackFolder) {
    // The folder "gone" is never made, so neither the file nor a side file beside it can be
    // created.
    file = folder / "gone" / "DIARY.DAT";
    guard.FallbackFolder = folder / "state" / "Quimb95";
    const SaveOutcome outcome = Save("edited");
    EXPECT_EQ(outcome.error.code, ENOENT);
    EXPECT_EQ(outcome.sideFile, guard.FallbackFolder / "DIARY.DAT.unsaved-20250301-101500");
    EXPECT_EQ(ReadFile(outcome.sideFile), "edited");
    // The mask drops the set-id and sticky bits, which a new folder may inherit from its parent.
    EXPECT_EQ(fs::status(guard.FallbackFolder).permissions() & fs::perms::all,
              fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(folder / "gone"));

    // With no fallback either, the data stay in memory and sideError tells why.
    guard.FallbackFolder.clear();
    const SaveOutcome nowhere = Save("edited");
    EXPECT_TRUE(nowhere.OnlyInMemory());
    EXPECT_EQ(nowhere.sideError.code, ENOENT);
}

TEST_F(Guarded, AMissingFileIsNotUnreadable) {
    Load();
    EXPECT_EQ(guard.LoadError().code, ENOENT);
    EXPECT_FALSE(guard.Unreadable());
    EXPECT_TRUE(Save("new").Saved());
    EXPECT_EQ(Names(folder), std::vector<std::string>{"DIARY.DAT"});
}


// Another program's version that lands while ours is being written (after the bytes were
// made, before the rename) is kept, never overwritten unseen.
TEST_F(Guarded, AVersionThatLandsDuringTheSaveIsKept) {
    WriteFile(file, "ours");
    Load();
    // The rename puts another inode under the target's name while our bytes are still in the
    // temporary, so a look at the file taken before the producer ran cannot notice it.
    const SaveOutcome outcome = guard.Save(file, [this](SafeFileWriter& w) {
        w.Write("ours, edited");
        WriteFile(folder / "theirs.new", "theirs");
        fs::rename(folder / "theirs.new", file);
    });
    EXPECT_TRUE(outcome.Saved());
    EXPECT_EQ(ReadFile(file), "ours, edited");
    ASSERT_EQ(outcome.kept, folder / "DIARY.DAT.changed-20250301-101500");
    EXPECT_EQ(ReadFile(outcome.kept), "theirs");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"DIARY.DAT",
                                                       "DIARY.DAT.changed-20250301-101500"}));
}

// A sync tool that writes back the very bytes we wrote changed nothing; a file that
// vanished is no new version: ours is written back.
TEST_F(Guarded, WhatIsFoundOnDiskSinceWeLeftIt) {
    WriteFile(file, "ours");
    Load();
    EXPECT_EQ(guard.Look(file), GuardedFile::OnDisk::AsLeft);
    fs::remove(file);
    WriteFile(file, "ours");  // another inode, another time, the same bytes
    EXPECT_EQ(guard.Look(file), GuardedFile::OnDisk::AsLeft);
    fs::remove(file);
    WriteFile(file, "ours");
    // No Look since the file was made anew: Save has to find by itself that the bytes are the
    // same.
    const SaveOutcome same = Save("ours, edited");
    EXPECT_TRUE(same.Saved());
    EXPECT_EQ(same.kept, fs::path());

    WriteFile(file, "theirs");
    EXPECT_EQ(guard.Look(file), GuardedFile::OnDisk::Changed);
    // Gone after having been changed still counts as vanished, so the save below has nothing to
    // keep.
    fs::remove(file);
    EXPECT_EQ(guard.Look(file), GuardedFile::OnDisk::Vanished);
    const SaveOutcome back = Save("ours, written back");
    EXPECT_TRUE(back.Saved());
    EXPECT_EQ(back.kept, fs::path());
    EXPECT_EQ(ReadFile(file), "ours, written back");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"DIARY.DAT"});
}

// A file counts as read only when every byte of it was: what cannot be read whole is never
// replaced, and nothing waits on a pipe or fills the memory from a device.
TEST_F(Guarded, OnlyAFileReadWholeCountsAsRead) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        int code;  // 0: read whole
    } cases[] = {
        {"end-of-file marks and line ends after the text",
         [](const fs::path& f) { WriteFile(f, std::string("a\r\nb\r\n\x1a\x1a\r\n\x1a", 10)); }, 0},
        {"an end-of-file mark before more text",
         [](const fs::path& f) { WriteFile(f, std::string("a\r\n\x1a\r\nb\r\n", 8)); }, EILSEQ},
        {"an end-of-file mark before text in a later piece",
         [](const fs::path& f) {
             // The b stands at offset 70004, past the first piece of 65536 bytes. That piece alone
             // looks fine, so the mark has to be remembered into the next one.
             WriteFile(f, "a\r\n\x1a" + std::string(70000, '\n') + "b");
         }, EILSEQ},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, EINVAL},
        {"an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, EINVAL},
        {"a file over 256 MB",
         [](const fs::path& f) {
             WriteFile(f, "a");
             // One byte over the limit. Growing the file this way writes no data, but it needs an
             // existing file.
             fs::resize_file(f, (std::uintmax_t(256) << 20) + 1);
         }, EFBIG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // For the device this removes the link, not what it points to.
        fs::remove(file);
        c.make(file);
        std::string text;
        // New for each case, since it remembers a mark or a cut line from earlier pieces.
        PieceLines lines;
        guard.Load(file, [&](std::string_view piece) {
            // Feed's false passes through to the load, which stops and reports EILSEQ.
            return lines.Feed(piece, [&](std::string_view line) { text.append(line) += '|'; });
        });
        EXPECT_EQ(guard.LoadError().code, c.code) << guard.LoadError().Reason();
        EXPECT_EQ(guard.Unreadable(), c.code != 0);
        if (c.code == 0)
            EXPECT_EQ(text, "a|b|");
        else
            EXPECT_FALSE(Save("edited").Saved());
    }
}

// Edits that the last save could not put into the file: a reload would lose them.
TEST_F(Guarded, DataNotInTheFileAreKnown) {
    WriteFile(file, "ours");
    Load();
    EXPECT_FALSE(guard.NotInFile());
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_FALSE(Save("edited").Saved());
    EXPECT_TRUE(guard.NotInFile());
    // The data count as missing from the file until a save succeeds; clearing the way alone
    // changes nothing.
    fs::remove(file);
    EXPECT_TRUE(Save("edited").Saved());
    EXPECT_FALSE(guard.NotInFile());
}

}  // namespace
}  // namespace quimb
