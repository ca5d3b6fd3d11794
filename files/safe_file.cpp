#include "files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>
#include <vector>

namespace quimb {

namespace fs = std::filesystem;

namespace {

constexpr char kTempInfix[] = ".tmp-";
constexpr std::size_t kTempRandom = 6;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string TempName(const fs::path& target) {
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string name = "." + target.filename().string() + kTempInfix;
    for (std::size_t i = 0; i < kTempRandom; ++i) name += kAlphabet[pick(random)];
    return name;
}

FileStamp StampFromStat(const struct stat& st) {
    return {true, st.st_ino, st.st_size,
            std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

int OpenForReading(const fs::path& path, FileStamp* stamp, off_t* size, FileError& error) {
    // Never waits: a pipe in the file's place would hold the window (and every signal)
    // until somebody wrote to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = {errno, "open"};
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = {errno, "open"};
    } else if (S_ISDIR(st.st_mode)) {
        error = {EISDIR, "open"};
    } else if (!S_ISREG(st.st_mode)) {
        error = {EINVAL, "open",
                 S_ISFIFO(st.st_mode) ? "it is a pipe, not a file" : "it is a device, not a file"};
    } else if (st.st_size > kMaxDataFileBytes) {
        error = {EFBIG, "open", "it is larger than 256 MB"};
    } else {
        if (stamp)
            *stamp = StampFromStat(st);
        *size = st.st_size;
        return fd;
    }
    ::close(fd);
    return -1;
}

FileError GrewTooLarge() {
    return {EFBIG, "read", "it grew past 256 MB while being read"};
}

}  // namespace

std::string FileError::Reason() const {
    return what.empty() ? std::string(std::strerror(code)) : what;
}

FileStamp StampOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return StampFromStat(st);
}

FileError ReadFileInPieces(const fs::path& path, const std::function<bool(std::string_view)>& feed,
                           FileStamp* stamp) {
    FileError error;
    off_t size = 0;
    const int fd = OpenForReading(path, stamp, &size, error);
    if (fd < 0)
        return error;
    std::vector<char> buffer(64 * 1024);
    off_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = {errno, "read"};
            break;
        }
        if (n == 0)
            break;
        if ((total += n) > kMaxDataFileBytes) {
            error = GrewTooLarge();
            break;
        }
        if (!feed(std::string_view(buffer.data(), std::size_t(n)))) {
            error = {EILSEQ, "read"};
            break;
        }
    }
    ::close(fd);
    return error;
}

FileError ReadWholeFile(const fs::path& path, std::string& bytes, FileStamp* stamp) {
    bytes.clear();
    FileError error;
    off_t size = 0;
    const int fd = OpenForReading(path, stamp, &size, error);
    if (fd < 0)
        return error;
    // Straight into the string, one byte more than the size so the end is seen at once.
    bytes.resize(std::size_t(size > 0 ? size : 0) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(bytes.size() * 2);  // the file grew while being read
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = {errno, "read"};
            break;
        }
        if (n == 0)
            break;
        got += std::size_t(n);
        if (off_t(got) > kMaxDataFileBytes) {
            error = GrewTooLarge();
            break;
        }
    }
    bytes.resize(got);
    ::close(fd);
    return error;
}

// ---- SafeFileWriter -------------------------------------------------------------------

SafeFileWriter::SafeFileWriter(fs::path target) : target_(std::move(target)) {}

SafeFileWriter::~SafeFileWriter() {
    Discard();
}

void SafeFileWriter::Fail(int code, const char* step) {
    if (!error_)
        error_ = {code ? code : EIO, step};
}

void SafeFileWriter::Discard() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!tempPath_.empty())
        ::unlink(tempPath_.c_str());
    tempPath_.clear();
}

bool SafeFileWriter::Open() {
    opened_ = true;
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // A link into a synced folder stays a link: its file is the one replaced.
        std::error_code ec;
        fs::path resolved = fs::weakly_canonical(target_, ec);
        if (!ec)
            target_ = std::move(resolved);
    }
    folder_ = target_.parent_path();
    if (folder_.empty())
        folder_ = ".";
    const bool existed = ::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode);

    // An unnamed file first: a save ended by force leaves nothing behind. Filesystems
    // without unnamed files get a named one.
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            fs::path candidate = folder_ / TempName(target_);
            fd_ = ::open(candidate.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (fd_ >= 0)
                tempPath_ = std::move(candidate);
            else if (errno != EEXIST)
                break;
        }
    }
    if (fd_ < 0) {
        Fail(errno, "create");
        return false;
    }
    if (existed) {
        // The new file takes the old one's permissions and, where allowed, its owner.
        // Failing that, the new file stays ours, with the user's default permissions.
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
            ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
        }
        if (::fchmod(fd_, st.st_mode & 07777) != 0) {
        }
    }
    return true;
}

std::uint64_t SafeFileWriter::WrittenHash() const {
    return hash_.Value();
}

bool SafeFileWriter::Write(std::string_view bytes) {
    if (error_ || (!opened_ && !Open()))
        return false;
    hash_.Add(bytes);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno, "write");
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

FileError SafeFileWriter::Commit(FileStamp* written) {
    if (!opened_)
        Open();
    auto failed = [this](int code, const char* step) {
        Fail(code, step);
        Discard();
        return error_;
    };
    if (error_)
        return failed(error_.code, "");
    if (::fsync(fd_) != 0)
        return failed(errno, "sync");
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        return failed(errno, "sync");
    if (tempPath_.empty()) {
        // The unnamed file gets a name beside the target, only for the rename.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; attempt < 100 && tempPath_.empty(); ++attempt) {
            fs::path candidate = folder_ / TempName(target_);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) ==
                    0 ||
                (errno != EEXIST &&
                 ::linkat(fd_, "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH) == 0))
                tempPath_ = std::move(candidate);
            else if (errno != EEXIST)
                return failed(errno, "link");
        }
        if (tempPath_.empty())
            return failed(EEXIST, "link");
    }
    // The rename follows the naming at once (closing comes after it): a save ended by
    // force leaves the temporary name behind only in the moment between the two.
    if (!PutInPlace())
        return failed(error_.code, "rename");
    if (written)
        *written = StampFromStat(st);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        Fail(errno, "close");

    // The rename itself reaches the disk only with the folder.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        Fail(errno, "sync folder");
    } else {
        // Some filesystems cannot sync a folder at all (EINVAL): nothing more to do there.
        if (::fsync(dir) != 0 && errno != EINVAL && errno != EROFS)
            Fail(errno, "sync folder");
        ::close(dir);
    }
    return error_;
}

bool SafeFileWriter::PutInPlace() {
    auto placed = [this] {
        tempPath_.clear();
        replaced_ = true;
        return true;
    };
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        Fail(EISDIR, "rename");  // a swap would move a whole folder aside
        return false;
    }
    if (Displaced) {
        // One step that leaves no moment in which another program's version could land
        // and be overwritten unseen: ours takes the target's name, theirs takes ours.
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (::renameat2(AT_FDCWD, tempPath_.c_str(), AT_FDCWD, target_.c_str(),
                            RENAME_EXCHANGE) == 0) {
                const fs::path displaced = tempPath_;
                placed();
                if (!Displaced(displaced))
                    ::unlink(displaced.c_str());
                return true;
            }
            if (errno == ENOENT) {
                // Nothing there: ours goes in unless a file appears in the meantime.
                if (::renameat2(AT_FDCWD, tempPath_.c_str(), AT_FDCWD, target_.c_str(),
                                RENAME_NOREPLACE) == 0)
                    return placed();
                if (errno == EEXIST)
                    continue;
            }
            if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
                Fail(errno, "rename");
                return false;
            }
            break;  // this filesystem cannot swap
        }
    }
    if (BeforeRename) {
        if (FileError error = BeforeRename()) {
            if (!error_)
                error_ = std::move(error);
            return false;
        }
    }
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0) {
        Fail(errno, "rename");
        return false;
    }
    return placed();
}

FileError ReplaceFile(const fs::path& target, std::string_view bytes, FileStamp* written) {
    SafeFileWriter writer(target);
    writer.Write(bytes);
    return writer.Commit(written);
}

bool IsTemporaryOf(const fs::path& target, std::string_view name) {
    const std::string prefix = "." + target.filename().string() + kTempInfix;
    if (name.size() != prefix.size() + kTempRandom || name.substr(0, prefix.size()) != prefix)
        return false;
    for (char c : name.substr(prefix.size()))
        if (!std::memchr(kAlphabet, c, sizeof kAlphabet - 1))
            return false;
    return true;
}

bool HashOfFile(const fs::path& path, std::uint64_t& hash) {
    ContentHash content;
    const FileError error = ReadFileInPieces(path, [&content](std::string_view piece) {
        content.Add(piece);
        return true;
    });
    hash = content.Value();
    return !error;
}

std::vector<fs::path> KeepLeftoverTemporaries(const fs::path& target, const std::string& stamp) {
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (IsTemporaryOf(target, it->path().filename().string()) &&
            it->is_regular_file(typeError))
            leftovers.push_back(it->path());
    }
    std::vector<fs::path> kept;
    if (leftovers.empty())
        return kept;
    std::uint64_t targetHash = 0;
    const bool targetRead = HashOfFile(target, targetHash);
    for (const fs::path& leftover : leftovers) {
        std::uint64_t hash = 0;
        if (targetRead && HashOfFile(leftover, hash) && hash == targetHash) {
            ::unlink(leftover.c_str());  // nothing in it that the file does not hold
            continue;
        }
        // The newer version whole (cut off right before its rename) or the one it
        // replaced: either may be all that is left of some of the user's work.
        const std::string base = target.filename().string() + ".unsaved-" + stamp;
        for (int n = 0; n < 100; ++n) {
            const fs::path name = folder / (n == 0 ? base : base + "-" + std::to_string(n));
            if (::renameat2(AT_FDCWD, leftover.c_str(), AT_FDCWD, name.c_str(),
                            RENAME_NOREPLACE) == 0) {
                kept.push_back(name);
                break;
            }
            if (errno != EEXIST)
                break;  // it stays under its own name
        }
    }
    return kept;
}

}  // namespace quimb
