// files/: the data files on the disk: reading in pieces, writing safely, the save worker,
// guarded files with their side files and stamps, and a thread that works beside the window.
//
// Reading and replacing the data files without ever losing them: whole reads that say
// when they were not whole, and a writer that puts a new file in place of the old one
// only when every byte of it is on the disk.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/content_hash.h"

namespace quimb {

// The outcome of a file operation: an errno value (0 for success) and the step that
// failed, for the message to the user.
struct FileError {
    FileError() = default;
    FileError(int code, std::string step, std::string what = {})
        : code(code), step(std::move(step)), what(std::move(what)) {}
    int code = 0;
    std::string step;
    // Our own words for a failure the system has none for (e.g. "it is a pipe").
    std::string what;
    explicit operator bool() const { return code != 0; }
    // `what`, else the system's own words for the code, e.g. "No space left on device".
    std::string Reason() const;
};

// A data file larger than this is not read: nobody types 256 MB of diary or notes, and a
// device or an endless file must not fill the memory.
inline constexpr off_t kMaxDataFileBytes = off_t(256) << 20;

// Identity of a file on disk: a file replaced or rewritten by another program differs
// in at least one of these.
struct FileStamp {
    bool exists = false;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::filesystem::path& path);

// Reads the file in pieces of 64 KB. `feed` returns false when it cannot make sense of
// the bytes: the reading stops with EILSEQ. A missing file gives ENOENT, a folder EISDIR;
// anything else that is not a regular file (a pipe, a device) is refused without waiting
// on it, as is a file over kMaxDataFileBytes (EFBIG). `stamp` receives the stamp of what
// was opened.
FileError ReadFileInPieces(const std::filesystem::path& path,
                           const std::function<bool(std::string_view)>& feed,
                           FileStamp* stamp = nullptr);
// The whole file into `bytes` (what was read before a failure stays there).
FileError ReadWholeFile(const std::filesystem::path& path, std::string& bytes,
                        FileStamp* stamp = nullptr);

// Writes a new file beside the target and, at Commit, renames it over the target once
// every write and the sync succeeded, then syncs the folder so that a power cut cannot
// bring the old file back. Until then the target is untouched; on any failure, and when
// the writer goes uncommitted, the new file is removed. Writes are unbuffered, so a full
// disk is seen at the write that meets it. The new file takes the old one's permissions;
// a symbolic link is followed, so the file it names is the one replaced.
class SafeFileWriter {
  public:
    explicit SafeFileWriter(std::filesystem::path target);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // False once anything failed; later writes then do nothing.
    bool Write(std::string_view bytes);
    // Puts the file in place. `written` receives the stamp of the new file.
    FileError Commit(FileStamp* written = nullptr);
    const FileError& Error() const { return error_; }
    // Whether the target was replaced (it may have been even when syncing the folder
    // afterwards failed).
    bool Replaced() const { return replaced_; }
    // The hash of every byte written so far (ContentHash).
    std::uint64_t WrittenHash() const;

    // For a caller that must not lose a version another program puts at the target while
    // we write. Where the filesystem can swap two names, ours is swapped in at once and
    // Displaced gets the name the file that stood there has now: it returns true when it
    // moved that file elsewhere, false when the file may go. Filesystems that cannot swap
    // run BeforeRename right before the rename instead; an error from it stops the commit.
    std::function<bool(const std::filesystem::path& displaced)> Displaced;
    std::function<FileError()> BeforeRename;

  private:
    bool Open();
    void Fail(int code, const char* step);
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path folder_;
    bool PutInPlace();

    std::filesystem::path tempPath_;  // named temporary, once it has a name
    int fd_ = -1;
    ContentHash hash_;
    bool opened_ = false;
    bool replaced_ = false;
    FileError error_;
};

// Replaces `target` by `bytes` with a SafeFileWriter.
FileError ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                      FileStamp* written = nullptr);

// Whether `name` is one of the writer's temporary files for the file `target`: a save
// ended by force (power cut, kill) can leave one behind in the moments around the rename
// (the new file whole, or the one it displaced).
bool IsTemporaryOf(const std::filesystem::path& target, std::string_view name);
// Such leftovers that hold anything but the target's own bytes are kept as
// "NAME.unsaved-<stamp>" (the next free name); the others are removed. Returns the
// names of the kept ones.
std::vector<std::filesystem::path> KeepLeftoverTemporaries(const std::filesystem::path& target,
                                                           const std::string& stamp);

// The hash of a file's bytes (ContentHash); false when it could not be read whole.
bool HashOfFile(const std::filesystem::path& path, std::uint64_t& hash);

}  // namespace quimb
