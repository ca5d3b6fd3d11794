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

namespace quimb {

// The outcome of a file operation: an errno value (0 for success) and the step that
// failed, for the message to the user.
struct FileError {
    int code = 0;
    std::string step;
    explicit operator bool() const { return code != 0; }
    // The system's own words for the code, e.g. "No space left on device".
    std::string Reason() const;
};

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

// Reads the file in pieces of 64 KB; `feed` returns false to stop early. A missing
// file gives ENOENT, a folder EISDIR. `stamp` receives the stamp of what was opened.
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

  private:
    bool Open();
    void Fail(int code, const char* step);
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path folder_;
    std::filesystem::path tempPath_;  // named temporary, once it has a name
    int fd_ = -1;
    bool opened_ = false;
    bool replaced_ = false;
    FileError error_;
};

// Replaces `target` by `bytes` with a SafeFileWriter.
FileError ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                      FileStamp* written = nullptr);

// Whether `name` is one of the writer's temporary files for the file `target`: a save
// ended by force (power cut, kill) can leave one behind in the moment between giving it
// a name and the rename.
bool IsTemporaryOf(const std::filesystem::path& target, std::string_view name);
// Removes such leftovers; returns how many.
int RemoveLeftoverTemporaries(const std::filesystem::path& target);

}  // namespace quimb
