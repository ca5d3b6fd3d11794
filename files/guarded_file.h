// The safety rules of one data file (DIARY.DAT, NOTES.DAT) between its loads and saves:
// - a file that exists but could not be read whole is never replaced; what would have
//   been saved goes into this run's side file beside it ("NAME.unsaved-yyyymmdd-hhmmss");
// - a file that another program changed since we last read or wrote it is kept beside
//   ("NAME.changed-yyyymmdd-hhmmss") before ours replaces it;
// - a save that fails leaves the file as it was and puts the data into the side file
//   (beside the file, else in the fallback folder), so they survive the program's end;
// - a version another program puts in place while we save is never overwritten unseen,
//   a byte-identical file is no change, and a file that vanished is no new version;
// - a whole temporary left by a save ended by force is kept ("NAME.unsaved-...").
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/safe_file.h"

namespace quimb {

// What became of one save.
struct SaveOutcome {
    std::filesystem::path file;
    // Why the file was not replaced (for an unreadable file, why it could not be read).
    FileError error;
    // The file could not be read whole at the last load, so it was not touched.
    bool unreadable = false;
    // Another program's version, kept here before ours replaced it.
    std::filesystem::path kept;
    // Where the data went instead of the file; empty when nowhere.
    std::filesystem::path sideFile;
    // Why the side file could not be written either.
    FileError sideError;
    // The file as the save left it: a file found otherwise later was changed by another
    // program.
    FileStamp after;
    // The data folder as it was when the file was first read, when the folder is gone
    // now (deleted or moved away): the message names it.
    std::filesystem::path folderGone;

    bool Saved() const { return !unreadable && !error; }
    explicit operator bool() const { return Saved(); }
    // The data are in memory only.
    bool OnlyInMemory() const { return !Saved() && sideFile.empty(); }
};

// Local time as yyyymmdd-hhmmss.
std::string FileTimeStamp(std::time_t moment);

class GuardedFile {
  public:
    // Reading records what was read (its stamp) and whether it was read whole; leftover
    // temporaries of a save ended by force are removed first.
    FileError Load(const std::filesystem::path& file,
                   const std::function<bool(std::string_view)>& feed);

    // The file exists but could not be read whole at the last load (a missing file is
    // not unreadable).
    bool Unreadable() const { return loadError_ && loadError_.code != ENOENT; }
    // Temporaries of a save ended by force, kept by the last load as side files.
    const std::vector<std::filesystem::path>& KeptLeftovers() const { return keptLeftovers_; }
    // True once after a load that has something to tell (the file could not be read whole,
    // leftovers were kept), so that the user is told once however often it is asked.
    bool TakeLoadNews() {
        const bool news = loadNews_;
        loadNews_ = false;
        return news;
    }

    // What became of the file since we last read or wrote it.
    enum class OnDisk {
        AsLeft,    // as we left it, or another file with the very same bytes
        Changed,   // another program put another version there
        Vanished,  // it was there and is gone: not a new version of the data
    };
    // Not while a save of the file is being written.
    OnDisk Look(const std::filesystem::path& file);
    // The data in memory are not in the file: the last save put them elsewhere (side
    // file or nowhere) or the file could not be read. A reload would lose them.
    bool NotInFile() const { return notInFile_; }
    const FileError& LoadError() const { return loadError_; }
    // This run's side file beside `file`.
    std::filesystem::path SideFileOf(const std::filesystem::path& file) const;

    // Writes the file's bytes; called once for the file and once for each side file tried.
    using Producer = std::function<void(SafeFileWriter&)>;
    SaveOutcome Save(const std::filesystem::path& file, const Producer& produce);

    // Where the side file goes when the data folder takes none; empty for nowhere else.
    std::filesystem::path FallbackFolder;
    // The clock of the side files' names.
    std::function<std::time_t()> Now = [] { return std::time(nullptr); };

  private:
    void Loaded(const FileError& error, const FileStamp& stamp, std::uint64_t hash);
    void WriteSide(const std::filesystem::path& file, const Producer& produce,
                   SaveOutcome& outcome);
    FileError KeepOtherVersion(const std::filesystem::path& file, std::filesystem::path& kept);
    // Whether the file at `path` (stamp `now`) holds what we last read or wrote.
    bool Ours(const std::filesystem::path& path, const FileStamp& now);
    std::filesystem::path ChangedName(const std::filesystem::path& file, int n) const;
    const std::string& RunStamp() const;

    FileError loadError_;
    bool known_ = false;  // stamp_ and hash_ are of what we last read or wrote
    FileStamp stamp_;
    std::uint64_t hash_ = 0;
    bool notInFile_ = false;
    std::filesystem::path folder_;  // the file's folder, absolute, as first read
    std::vector<std::filesystem::path> keptLeftovers_;
    bool loadNews_ = false;
    // The side file of a failed save, removed once the file itself is saved again (the
    // data saved then carry on from the same data, so nothing in it is lost).
    std::filesystem::path failureSide_;
    mutable std::string runStamp_;
};

}  // namespace quimb
