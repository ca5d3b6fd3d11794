/*
 * Loads and saves one data file, deciding at each save whether the file on disk may be replaced. A
 * load records its error and the stamp of what was read. The next save leaves an unreadable file
 * alone, first keeps a changed one under another name, and then writes the new bytes and remembers
 * their stamp. When the save reports an error, the same producer is run again to write a side
 * file.
 */
#include "text/guarded_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quimb {

namespace fs = std::filesystem;

namespace {

// A name beside `file` (a bare name for a file of the working directory).
fs::path Beside(const fs::path& file, const std::string& name) {
    return file.parent_path() / name;
}

}  // namespace

std::string FileTimeStamp(std::time_t moment) {
    std::tm parts{};
    localtime_r(&moment, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

const std::string& GuardedFile::RunStamp() const {
    // Fixed at first use, so later failed saves replace the same side file instead of adding one
    // each time.
    if (runStamp_.empty())
        runStamp_ = FileTimeStamp(Now());
    return runStamp_;
}

fs::path GuardedFile::SideFileOf(const fs::path& file) const {
    return Beside(file, file.filename().string() + ".unsaved-" + RunStamp());
}

void GuardedFile::Loaded(const FileError& error, const FileStamp& stamp) {
    loadError_ = error;
    known_ = true;
    // A missing file is remembered as an empty stamp, so one that appears before the next save
    // differs from it and is kept aside.
    stamp_ = error.code == ENOENT ? FileStamp{} : stamp;
    // The data in memory no longer carry on from those in the side file.
    failureSide_.clear();
}

FileError GuardedFile::Load(const fs::path& file,
                            const std::function<bool(std::string_view)>& feed) {
    RemoveLeftoverTemporaries(file);
    FileStamp stamp;
    const FileError error = ReadFileInPieces(file, feed, &stamp);
    Loaded(error, stamp);
    return error;
}

FileError GuardedFile::KeepOtherVersion(const fs::path& file, fs::path& kept) {
    const std::string base = file.filename().string() + ".changed-" + FileTimeStamp(Now());
    for (int n = 0; n < 100; ++n) {
        const fs::path candidate = Beside(file, n == 0 ? base : base + "-" + std::to_string(n));
        // A second name for their file costs nothing and cannot fail half way.
        if (::linkat(AT_FDCWD, file.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            // The save's rename gives the original name to a new file, so this second name goes on
            // holding their bytes.
            kept = candidate;
            return {};
        }
        // The name is taken, as by a version kept in the same second: try the suffixes -1 to -99.
        if (errno == EEXIST)
            continue;
        // Filesystems without hard links get a copy.
        std::string bytes;
        if (FileError error = ReadWholeFile(file, bytes)) {
            error.step = "keep";
            return error;
        }
        if (FileError error = ReplaceFile(candidate, bytes)) {
            error.step = "keep";
            return error;
        }
        kept = candidate;
        return {};
    }
    return {EEXIST, "keep"};
}

void GuardedFile::WriteSide(const fs::path& file, const Producer& produce, SaveOutcome& outcome) {
    const fs::path beside = SideFileOf(file);
    for (const bool fallback : {false, true}) {
        if (fallback && FallbackFolder.empty())
            continue;
        std::error_code ec;
        if (fallback && !fs::exists(FallbackFolder, ec)) {
            // The fallback folder, on first use; a data folder that is gone stays gone.
            fs::create_directories(FallbackFolder, ec);
            // Narrowed to its owner only when made here; a folder that already exists keeps its
            // permissions.
            fs::permissions(FallbackFolder, fs::perms::owner_all, ec);
        }
        const fs::path side = fallback ? FallbackFolder / beside.filename() : beside;
        SafeFileWriter writer(side);
        produce(writer);
        const FileError error = writer.Commit();
        // Replaced together with an error means the bytes are in place but the folder's sync
        // failed, so the side file counts and the error is still passed on.
        if (!error || writer.Replaced()) {
            outcome.sideFile = side;
            outcome.sideError = error;
            // Only the side file of a failed save is removed by a later good one; that of an
            // unreadable file stays.
            if (!outcome.unreadable)
                failureSide_ = side;
            return;
        }
        outcome.sideError = error;
    }
}

SaveOutcome GuardedFile::Save(const fs::path& file, const Producer& produce) {
    SaveOutcome outcome;
    outcome.file = file;
    if (Unreadable()) {
        outcome.unreadable = true;
        outcome.error = loadError_;
        WriteSide(file, produce, outcome);
        outcome.after = StampOf(file);
        return outcome;
    }
    if (known_) {
        const FileStamp now = StampOf(file);
        if (now.exists && now != stamp_) {
            if (FileError error = KeepOtherVersion(file, outcome.kept)) {
                // Replacing it now would lose their version.
                outcome.error = error;
                WriteSide(file, produce, outcome);
                outcome.after = StampOf(file);
                return outcome;
            }
            // Their version is kept by now; if our write fails, the next save must not keep it a
            // second time.
            stamp_ = now;
        }
    }
    SafeFileWriter writer(file);
    produce(writer);
    FileStamp written;
    outcome.error = writer.Commit(&written);
    // Asks Replaced, not the error: after the rename the file is ours even if the folder's sync
    // failed, and with the old stamp the next save would take it for another program's.
    if (writer.Replaced()) {
        known_ = true;
        stamp_ = written;
    }
    // Taken at the rename itself: another program writing right after us is still seen.
    outcome.after = writer.Replaced() ? written : StampOf(file);
    if (outcome.error) {
        WriteSide(file, produce, outcome);
    } else if (!failureSide_.empty()) {
        ::unlink(failureSide_.c_str());
        failureSide_.clear();
    }
    return outcome;
}

}  // namespace quimb
