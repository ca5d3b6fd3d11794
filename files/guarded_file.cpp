#include "files/guarded_file.h"

#include <fcntl.h>
#include <stdio.h>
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
    if (runStamp_.empty())
        runStamp_ = FileTimeStamp(Now());
    return runStamp_;
}

fs::path GuardedFile::SideFileOf(const fs::path& file) const {
    return Beside(file, file.filename().string() + ".unsaved-" + RunStamp());
}

void GuardedFile::Loaded(const FileError& error, const FileStamp& stamp, std::uint64_t hash) {
    loadError_ = error;
    known_ = true;
    stamp_ = error.code == ENOENT ? FileStamp{} : stamp;
    hash_ = hash;
    notInFile_ = Unreadable();
    loadNews_ = Unreadable() || !keptLeftovers_.empty();
    // The data in memory no longer carry on from those in the side file.
    failureSide_.clear();
}

FileError GuardedFile::Load(const fs::path& file,
                            const std::function<bool(std::string_view)>& feed) {
    if (folder_.empty()) {
        std::error_code ec;
        folder_ = fs::absolute(file, ec).parent_path();
    }
    keptLeftovers_ = KeepLeftoverTemporaries(file, FileTimeStamp(Now()));
    FileStamp stamp;
    ContentHash hash;
    FileError error = ReadFileInPieces(
        file,
        [&](std::string_view piece) {
            hash.Add(piece);
            return feed(piece);
        },
        &stamp);
    if (error.code == EILSEQ)
        error.what = "an end-of-file mark (byte 26) stands before data that would be lost";
    // A file that could not even be opened is still known by its stamp: found the same
    // later, it was not changed.
    if (error && !stamp.exists)
        stamp = StampOf(file);
    Loaded(error, stamp, hash.Value());
    return error;
}

bool GuardedFile::Ours(const fs::path& path, const FileStamp& now) {
    if (now == stamp_)
        return true;
    // Rewritten with the very same bytes (a sync tool fetching back what we wrote) is
    // no change of the data.
    std::uint64_t hash = 0;
    return now.exists && known_ && HashOfFile(path, hash) && hash == hash_;
}

GuardedFile::OnDisk GuardedFile::Look(const fs::path& file) {
    if (!known_)
        return OnDisk::AsLeft;
    const FileStamp now = StampOf(file);
    if (!now.exists)
        return stamp_.exists ? OnDisk::Vanished : OnDisk::AsLeft;
    if (!Ours(file, now))
        return OnDisk::Changed;
    stamp_ = now;
    return OnDisk::AsLeft;
}

fs::path GuardedFile::ChangedName(const fs::path& file, int n) const {
    const std::string base = file.filename().string() + ".changed-" + FileTimeStamp(Now());
    return Beside(file, n == 0 ? base : base + "-" + std::to_string(n));
}

FileError GuardedFile::KeepOtherVersion(const fs::path& file, fs::path& kept) {
    for (int n = 0; n < 100; ++n) {
        const fs::path candidate = ChangedName(file, n);
        // A second name for their file costs nothing and cannot fail half way.
        if (::linkat(AT_FDCWD, file.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            kept = candidate;
            return {};
        }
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
            fs::permissions(FallbackFolder, fs::perms::owner_all, ec);
        }
        const fs::path side = fallback ? FallbackFolder / beside.filename() : beside;
        SafeFileWriter writer(side);
        produce(writer);
        const FileError error = writer.Commit();
        if (!error || writer.Replaced()) {
            outcome.sideFile = side;
            outcome.sideError = error;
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
    auto folderGone = [&] {
        std::error_code ec;
        if (!folder_.empty() && !fs::exists(folder_, ec) && !ec)
            outcome.folderGone = folder_;
    };
    if (Unreadable()) {
        outcome.unreadable = true;
        outcome.error = loadError_;
        WriteSide(file, produce, outcome);
        outcome.after = StampOf(file);
        return outcome;
    }
    SafeFileWriter writer(file);
    if (known_) {
        // Whatever stands at the file's name when ours takes it is looked at after the
        // swap: another program's version is kept, however late it came.
        writer.Displaced = [&](const fs::path& displaced) {
            if (Ours(displaced, StampOf(displaced)))
                return false;
            for (int n = 0; n < 100; ++n) {
                const fs::path name = ChangedName(file, n);
                if (::renameat2(AT_FDCWD, displaced.c_str(), AT_FDCWD, name.c_str(),
                                RENAME_NOREPLACE) == 0) {
                    outcome.kept = name;
                    return true;
                }
                if (errno != EEXIST)
                    break;
            }
            outcome.kept = displaced;  // under the temporary name rather than lost
            return true;
        };
        // Where names cannot be swapped: looked at once more right before the rename.
        writer.BeforeRename = [&]() -> FileError {
            const FileStamp now = StampOf(file);
            if (!now.exists || Ours(file, now))
                return {};
            return KeepOtherVersion(file, outcome.kept);
        };
    }
    produce(writer);
    FileStamp written;
    outcome.error = writer.Commit(&written);
    if (writer.Replaced()) {
        known_ = true;
        stamp_ = written;
        hash_ = writer.WrittenHash();
    }
    // Taken at the rename itself: another program writing right after us is still seen.
    outcome.after = writer.Replaced() ? written : StampOf(file);
    notInFile_ = !outcome.Saved();
    if (outcome.error) {
        folderGone();
        WriteSide(file, produce, outcome);
    } else if (!failureSide_.empty()) {
        ::unlink(failureSide_.c_str());
        failureSide_.clear();
    }
    return outcome;
}

}  // namespace quimb
