/*
 * Checks the reading and replacing functions against real files in a folder made fresh for each
 * test: the bytes and names left on the disk and, in one test, the order of the system calls. This
 * program's own fsync and rename stand before the C library's and, while g_watch is set, add a
 * line to g_calls before passing the call on. A test that looks at the calls clears the list and
 * raises the flag just around the save, so that nothing done beforehand is counted.
 */
#include "files/safe_file.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The calls that make a save durable are watched where the program makes them: this
// test program puts its own fsync and rename in front of the C library's and notes
// each call, in order, before passing it on.
namespace {
std::vector<std::string> g_calls;
bool g_watch = false;

// The kernel shows each open descriptor as a link to its file. readlink adds no ending zero, so
// the string is cut at the returned length; a failure gives "?".
std::string PathOfFd(int fd) {
    char buffer[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, std::size_t(n)) : "?";
}
}  // namespace

extern "C" int fsync(int fd) {
    // RTLD_NEXT finds the definition after this program's own; calling fsync by name here would
    // call this function again without end.
    static auto* real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (g_watch) {
        // Files and folders are synced through the same call, so only the mode of the descriptor
        // tells them apart.
        struct stat st {};
        ::fstat(fd, &st);
        g_calls.push_back((S_ISDIR(st.st_mode) ? "fsync folder " : "fsync file ") + PathOfFd(fd));
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto* real =
        reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    if (g_watch)
        g_calls.push_back(std::string("rename to ") + to);
    return real(from, to);
}

namespace quimb {
namespace {

// A file that cannot be opened reads as "", the same as an empty one.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // bytes can be read on return.
    std::ofstream(p, std::ios::binary) << bytes;
}

// Hidden names are listed too, so a forgotten temporary shows up. The folder gives its entries in
// no fixed order, hence the sort.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class SafeFile : public ::testing::Test {
  protected:
    SafeFile() {
        // mkdtemp writes the chosen letters over the X's in place, so it needs a string it may
        // change.
        std::string t = (fs::temp_directory_path() / "safe_file_test.XXXXXX").string();
        folder = ::mkdtemp(t.data());
        target = folder / "DIARY.DAT";
    }
    ~SafeFile() override {
        // A failed ASSERT leaves the test before it lowers the flag itself. The error code below
        // keeps remove_all from throwing out of a destructor.
        g_watch = false;
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder, target;
};

TEST_F(SafeFile, TheFileIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
    WriteFile(target, "old");
    g_calls.clear();
    g_watch = true;
    FileStamp written;
    // A FileError is true when something failed, so ASSERT_FALSE demands success.
    ASSERT_FALSE(ReplaceFile(target, "new", &written));
    g_watch = false;
    ASSERT_EQ(g_calls.size(), 3u) << ::testing::PrintToString(g_calls);
    // rfind from position 0 asks whether the text starts so; the rest of the temporary's path is
    // left open.
    EXPECT_EQ(g_calls[0].rfind("fsync file " + folder.string() + "/", 0), 0u) << g_calls[0];
    EXPECT_EQ(g_calls[1], "rename to " + target.string());
    EXPECT_EQ(g_calls[2], "fsync folder " + folder.string());
    EXPECT_EQ(ReadFile(target), "new");
    // The stamp handed back must match the file on the disk, or a caller comparing the two would
    // take its own save for another program's.
    EXPECT_EQ(written, StampOf(target));
    EXPECT_EQ(Names(folder), std::vector<std::string>{"DIARY.DAT"});
}

TEST_F(SafeFile, AWriterNeverCommittedLeavesTheOldFileAndNothingElse) {
    WriteFile(target, "old");
    {
        SafeFileWriter writer(target);
        ASSERT_TRUE(writer.Write(std::string(100000, 'x')));
    }
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"DIARY.DAT"});
}

// A link into another folder (a synced one, say) stays a link, and the file it names
// is the one replaced, keeping its permissions.
TEST_F(SafeFile, ASymbolicLinkIsFollowed) {
    fs::create_directory(folder / "synced");
    const fs::path real = folder / "synced" / "DIARY.DAT";
    WriteFile(real, "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    // The link's text is relative and is resolved from the folder the link stands in, not from the
    // current one.
    fs::create_symlink("synced/DIARY.DAT", target);
    ASSERT_FALSE(ReplaceFile(target, "new"));
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(ReadFile(real), "new");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Names(folder / "synced"), std::vector<std::string>{"DIARY.DAT"});
}

// A save ended by force can leave its temporary named: one that holds anything but the
// file's own bytes is kept as a side file, never deleted; only the writer's own names count.
TEST_F(SafeFile, LeftoverTemporariesAreKeptUnlessTheFileHoldsTheSameBytes) {
    WriteFile(target, "current");
    // Each decoy misses the pattern in one way: three or seven characters after "tmp-" instead of
    // six, a dot among the six, another file's name, no leading dot. All must survive untouched.
    const std::vector<std::string> others = {"DIARY.DAT",
                                             "DIARY.DAT.unsaved-20250301-101500",
                                             ".DIARY.DAT.tmp-abc",
                                             ".DIARY.DAT.tmp-abcdefg",
                                             ".DIARY.DAT.tmp-ab.def",
                                             ".NOTES.DAT.tmp-a1B2c3",
                                             "DIARY.DAT.tmp-a1B2c3"};
    for (const auto& name : others)
        if (name != "DIARY.DAT")
            WriteFile(folder / name, "x");
    WriteFile(folder / ".DIARY.DAT.tmp-a1B2c3", "newer, whole");
    WriteFile(folder / ".DIARY.DAT.tmp-ZZZZZZ", "current");
    const auto kept = KeepLeftoverTemporaries(target, "20250301-101500");
    ASSERT_EQ(kept.size(), 1u);
    // One of the decoys already holds the plain name with this stamp, so the next free one ends in
    // "-1".
    EXPECT_EQ(kept[0], folder / "DIARY.DAT.unsaved-20250301-101500-1");
    EXPECT_EQ(ReadFile(kept[0]), "newer, whole");
    // The leftover ending in ZZZZZZ is missing from the list: it held the target's own bytes, so
    // it was removed.
    std::vector<std::string> expected = others;
    expected.push_back("DIARY.DAT.unsaved-20250301-101500-1");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder), expected);
    EXPECT_EQ(ReadFile(target), "current");
}

TEST_F(SafeFile, ReadingSaysWhyAFileCouldNotBeRead) {
    std::string bytes = "stale";
    EXPECT_EQ(ReadWholeFile(target, bytes).code, ENOENT);
    // The old content is cleared even when the file cannot be opened, so stale bytes never pass
    // for the file's.
    EXPECT_EQ(bytes, "");
    fs::create_directory(target);
    const FileError error = ReadWholeFile(target, bytes);
    EXPECT_EQ(error.code, EISDIR);
    EXPECT_EQ(error.Reason(), "Is a directory");
}

// A filesystem that is full: a write that needs more room fails, for a new file far
// smaller than any write buffer and for a large one, and the old file stays whole.
TEST_F(SafeFile, AFullFilesystemLeavesTheOldFileWhole) {
    const fs::path mountPoint = folder / "full";
    fs::create_directory(mountPoint);
    // Mounting needs privileges that an ordinary user lacks; the test is then skipped, not failed.
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    // Being a local, this is destroyed on every way out of the test and before the fixture removes
    // the folder, which could not delete a mount point still in use.
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mountPoint};

    const fs::path file = mountPoint / "NOTES.DAT";
    const std::string old(3000, 'o');
    WriteFile(file, old);
    {
        std::FILE* filler = std::fopen((mountPoint / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::string chunk(4096, 'f');
        // Flushing each chunk brings the lack of room to light at once instead of leaving it in
        // the stream's buffer. The loop ends at the first chunk that does not fit.
        while (std::fwrite(chunk.data(), 1, chunk.size(), filler) == chunk.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    // 100 bytes still need a page of their own, and 1 MB is four times the whole filesystem.
    for (const std::size_t size : {std::size_t(100), std::size_t(1) << 20}) {
        SCOPED_TRACE(size);
        const FileError error = ReplaceFile(file, std::string(size, 'n'));
        EXPECT_EQ(error.code, ENOSPC);
        EXPECT_EQ(ReadFile(file), old);
        EXPECT_EQ(Names(mountPoint), (std::vector<std::string>{"NOTES.DAT", "filler"}));
    }
    // With room again the same small save succeeds, which shows that the filler caused the
    // failures.
    fs::remove(mountPoint / "filler");
    EXPECT_FALSE(ReplaceFile(file, std::string(100, 'n')));
    EXPECT_EQ(ReadFile(file), std::string(100, 'n'));
}

}  // namespace
}  // namespace quimb
