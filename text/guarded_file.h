// The safety rules of one data file (DIARY.DAT, NOTES.DAT) between its loads and saves:
// - a file that exists but could not be read whole is never replaced; what would have
//   been saved goes into this run's side file beside it ("NAME.unsaved-yyyymmdd-hhmmss");
// - a file that another program changed since we last read or wrote it is kept beside
//   ("NAME.changed-yyyymmdd-hhmmss") before ours replaces it;
// - a save that fails leaves the file as it was and puts the data into the side file
//   (beside the file, else in the fallback folder), so they survive the program's end.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "text/safe_file.h"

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
    void Loaded(const FileError& error, const FileStamp& stamp);
    void WriteSide(const std::filesystem::path& file, const Producer& produce,
                   SaveOutcome& outcome);
    FileError KeepOtherVersion(const std::filesystem::path& file, std::filesystem::path& kept);
    const std::string& RunStamp() const;

    FileError loadError_;
    bool known_ = false;  // stamp_ holds what we last read or wrote
    FileStamp stamp_;
    // The side file of a failed save, removed once the file itself is saved again (the
    // data saved then carry on from the same data, so nothing in it is lost).
    std::filesystem::path failureSide_;
    mutable std::string runStamp_;
};

}  // namespace quimb
