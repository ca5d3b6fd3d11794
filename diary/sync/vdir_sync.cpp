#include "diary/sync/vdir_sync.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <unordered_map>
#include <unordered_set>

#include "diary/diary.h"
#include "diary/sync/sync_decision.h"
#include "files/content_hash.h"
#include "files/piece_lines.h"
#include "files/save_buffer.h"
#include "text/date_time.h"

namespace quimb {

namespace {

// An event file larger than this is no diary entry: it is left alone unread.
constexpr off_t kMaxEventBytes = 1 << 20;

std::int32_t DateKey(const EventFields& f) {
    return f.year * 10000 + f.month * 100 + f.day;
}

std::uint64_t HashOf(std::string_view bytes) {
    ContentHash hash;
    hash.Add(bytes);
    return hash.Value();
}

FileStamp StampOf(const struct stat& st) {
    FileStamp s;
    s.exists = true;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

FileStamp StampAt(int dir, const std::string& name) {
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    return StampOf(st);
}

// A file name of the folder from a UID: UIDs of our own are plain, but a UID from outside
// may hold anything, so only letters, digits and a few marks are kept.
std::string FileNameFor(const std::string& uid) {
    std::string name;
    for (const char c : uid)
        name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '@' ||
                 c == '.')
                    ? c
                    : '_';
    if (name.empty() || name[0] == '.')
        name.insert(0, "q");
    return name + ".ics";
}

// The whole file, or false.
bool ReadAt(int dir, const std::string& name, std::string& bytes, FileStamp& stamp) {
    const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxEventBytes;
    if (ok) {
        stamp = StampOf(st);
        bytes.resize(std::size_t(st.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += std::size_t(n);
        }
        ok = got == bytes.size();
    }
    ::close(fd);
    return ok;
}

// Replaces `name` in the folder by `bytes` through a hidden temporary and a rename, so a
// reader never sees half a file. The sync of the folder's disk comes once for all files.
FileError WriteAt(int dir, const std::string& name, std::string_view bytes, FileStamp& stamp) {
    const std::string temp = "." + name + ".quimb95-new";
    const int fd = ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                            0644);
    if (fd < 0)
        return {errno, "create"};
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int code = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlinkat(dir, temp.c_str(), 0);
            return {code, "write"};
        }
        done += std::size_t(n);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || ::close(fd) != 0) {
        const int code = errno;
        ::unlinkat(dir, temp.c_str(), 0);
        return {code, "close"};
    }
    if (::renameat(dir, temp.c_str(), dir, name.c_str()) != 0) {
        const int code = errno;
        ::unlinkat(dir, temp.c_str(), 0);
        return {code, "rename"};
    }
    stamp = StampOf(st);
    return {};
}

class Folder {
  public:
    explicit Folder(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          error_(fd_ < 0 ? errno : 0) {}
    ~Folder() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int fd() const { return fd_; }
    int error() const { return error_; }

  private:
    int fd_;
    int error_;
};

}  // namespace

std::uint64_t SyncHash(const EventFields& f) {
    ContentHash hash;
    const std::int32_t date = DateKey(f);
    const char head[7] = {char(date), char(date >> 8), char(date >> 16), char(date >> 24),
                          char(f.time), char(f.time >> 8), char(f.type)};
    hash.Add({head, sizeof head});
    hash.Add(f.text);
    // 0 stands for "never in step".
    const std::uint64_t value = hash.Value();
    return value ? value : 1;
}

int WindowYear(const Diary& diary, int month) {
    for (int year = diary.TodayYear - 1; year <= diary.TodayYear + 1; ++year)
        if (diary.InDiaryWindow(year, month))
            return year;
    return diary.TodayYear;
}

bool EntryFields(const Diary& diary, int slot, const TEvents& entry, EventFields& out) {
    const int month = slot / 32 + 1, day = slot % 32 + 1;
    const int year = WindowYear(diary, month);
    if (diary.TodayYear == 0 || !IsValidDate(year, month, day))
        return false;
    out.year = year;
    out.month = month;
    out.day = day;
    out.time = entry.Time;
    out.type = entry.EventType;
    out.text = std::string(entry.Text);
    return true;
}

namespace {

// yyyymmdd of the first day of the diary's window.
std::int32_t WindowStart(int todayYear, int todayMonth) {
    const int startMonth = todayMonth == 1 ? 12 : todayMonth - 1;
    return (todayMonth == 1 ? todayYear - 1 : todayYear) * 10000 + startMonth * 100 + 1;
}

}  // namespace

SyncSnapshot TakeSyncSnapshot(Diary& diary, UidTable& table, std::filesystem::path folder,
                              int lengthMinutes, std::int64_t now) {
    table.NumberNewEntries(diary);
    SyncSnapshot s;
    s.folder = std::move(folder);
    s.lengthMinutes = lengthMinutes;
    s.now = now;
    s.windowStart = WindowStart(diary.TodayYear, diary.TodayMonth);
    s.lines = UidTable::LinesOf(diary);
    if (s.folder.empty())
        return s;
    s.entries.reserve(s.lines.size());
    for (int slot = 0; slot < SlotCount; ++slot)
        for (const TEvents* e = diary.DiarySlots[std::size_t(slot)].get(); e; e = e->Next.get()) {
            if (e->Text.empty())
                continue;
            SyncSnapshot::Entry entry{e->Id, {}, 0};
            if (!EntryFields(diary, slot, *e, entry.fields))
                continue;
            entry.hash = SyncHash(entry.fields);
            s.entries.push_back(std::move(entry));
        }
    return s;
}

SavedIds TakeSavedIds(Diary& diary, UidTable& table, std::size_t expected) {
    SavedIds saved;
    saved.todayYear = diary.TodayYear;
    saved.todayMonth = diary.TodayMonth;
    saved.ids.reserve(expected);
    for (int slot = 0; slot < SlotCount; ++slot)
        for (TEvents* e = diary.DiarySlots[std::size_t(slot)].get(); e; e = e->Next.get()) {
            if (e->Text.empty())
                continue;
            if (e->Id == 0)
                e->Id = table.NewId();
            saved.ids.push_back(e->Id);
            ++saved.perDay[std::size_t(slot)];
        }
    // The shown day's entries may not be in their slot yet.
    for (TEvents* e = diary.DayList(); e; e = e->Next.get())
        if (e->Id == 0 && !e->Text.empty())
            e->Id = table.NewId();
    return saved;
}

bool SnapshotOfSaved(const SaveBuffer& bytes, const SavedIds& saved, SyncSnapshot& s) {
    Diary clock;  // which year each month has
    clock.TodayYear = saved.todayYear;
    clock.TodayMonth = saved.todayMonth;
    s.windowStart = WindowStart(saved.todayYear, saved.todayMonth);
    s.lines.clear();
    s.lines.reserve(saved.ids.size());
    s.entries.clear();
    if (!s.folder.empty())
        s.entries.reserve(saved.ids.size());
    std::array<std::uint32_t, SlotCount> perDay{};
    std::size_t next = 0;
    int slot = 0;
    bool fits = true;
    TEvents entry;
    // Day by day as a load reads the file (see DiaryReader).
    auto line = [&](std::string_view text) {
        if (text.empty() || !fits)
            return;
        if (std::uint8_t(text[0]) == MarkerByte) {
            if (slot < SlotCount - 1)
                ++slot;
            return;
        }
        ReadEntryLine(text, entry);
        if (entry.Text.empty())
            return;
        if (next == saved.ids.size()) {
            fits = false;
            return;
        }
        entry.Id = saved.ids[next++];
        ++perDay[std::size_t(slot)];
        s.lines.push_back({entry.Id, std::uint16_t(slot), LineHash(entry)});
        if (s.folder.empty())
            return;
        SyncSnapshot::Entry out{entry.Id, {}, 0};
        if (EntryFields(clock, slot, entry, out.fields)) {
            out.hash = SyncHash(out.fields);
            s.entries.push_back(std::move(out));
        }
    };
    PieceLines lines;
    bytes.ForEachPiece([&](std::string_view piece) { lines.Feed(piece, line); });
    lines.Finish(line);
    return fits && next == saved.ids.size() && perDay == saved.perDay;
}

VdirWriteResult WriteVdir(UidTable& table, const SyncSnapshot& snapshot) {
    VdirWriteResult result;
    const std::string folderName = snapshot.folder.string();
    if (table.folder != folderName) {
        // Another folder: what was known of the last one says nothing about this one.
        table.ForgetSync();
        table.folder = folderName;
    }
    if (snapshot.folder.empty()) {
        // No vdir: records of removed entries have nothing left to do.
        std::unordered_set<std::uint32_t> present;
        for (const UidTable::Line& line : snapshot.lines) present.insert(line.id);
        std::erase_if(table.records, [&](const auto& r) { return !present.count(r.first); });
        return result;
    }
    Folder dir(snapshot.folder);
    if (dir.fd() < 0) {
        result.error = {dir.error(), "open the folder"};
        result.errorFile = folderName;
        return result;
    }
    auto fail = [&result](const FileError& error, const std::string& file) {
        if (!result.error) {
            result.error = error;
            result.errorFile = file;
        }
    };

    std::unordered_set<std::uint32_t> present;
    present.reserve(snapshot.lines.size());
    for (const UidTable::Line& line : snapshot.lines) present.insert(line.id);

    for (const SyncSnapshot::Entry& entry : snapshot.entries) {
        SyncRecord& r = table.RecordOf(entry.id);
        if (r.baseDate != 0 && r.baseDate < snapshot.windowStart) {
            // A locked entry that went round to next year: the past event stays where it
            // is, and next year's is a new one.
            if (!r.file.empty())
                table.foreign[r.file] = {r.stamp, r.fileHash};
            r = SyncRecord{};
            r.uid = NewUid();
        }
        if (r.baseHash == entry.hash && !r.file.empty())
            continue;  // in step
        if (r.file.empty()) {
            std::string name = FileNameFor(r.uid);
            if (StampAt(dir.fd(), name).exists || table.foreign.count(name))
                continue;  // a file of that name that is not ours: the scan looks at it
            r.file = std::move(name);
        } else if (StampAt(dir.fd(), r.file) != r.stamp) {
            continue;  // changed by another program since: the scan decides
        }
        const bool first = r.baseHash == 0 && !r.stamp.exists;
        const EventMeta meta{r.uid, first ? r.sequence : r.sequence + 1, snapshot.now,
                             snapshot.lengthMinutes};
        const std::string bytes = EventToICalendar(entry.fields, meta);
        FileStamp stamp;
        if (const FileError error = WriteAt(dir.fd(), r.file, bytes, stamp)) {
            fail(error, r.file);
            if (!r.stamp.exists)
                r.file.clear();
            continue;
        }
        r.sequence = meta.sequence;
        r.lastModified = snapshot.now;
        r.baseHash = entry.hash;
        r.baseDate = DateKey(entry.fields);
        r.fileHash = HashOf(bytes);
        r.stamp = stamp;
        ++result.written;
    }

    // Entries that are gone.
    for (auto it = table.records.begin(); it != table.records.end();) {
        SyncRecord& r = it->second;
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        if (r.file.empty()) {
            it = table.records.erase(it);
            continue;
        }
        if (r.baseDate != 0 && r.baseDate < snapshot.windowStart) {
            // It left the window with the change of month: its event stays on the servers.
            table.foreign[r.file] = {r.stamp, r.fileHash};
            it = table.records.erase(it);
            continue;
        }
        const FileStamp now = StampAt(dir.fd(), r.file);
        if (!now.exists) {
            it = table.records.erase(it);
            continue;
        }
        if (now != r.stamp) {
            ++it;  // changed by another program after ours went: the scan brings it back
            continue;
        }
        if (::unlinkat(dir.fd(), r.file.c_str(), 0) != 0 && errno != ENOENT) {
            fail({errno, "remove"}, r.file);
            ++it;
            continue;
        }
        ++result.removed;
        it = table.records.erase(it);
    }
    if (result.written > 0 || result.removed > 0)
        ::syncfs(dir.fd());
    return result;
}

namespace {

bool EventFileName(std::string_view name) {
    return name.size() >= 5 && name[0] != '.' && name.substr(name.size() - 4) == ".ics";
}

// Another folder: its files are new to the diary, whatever the last one held.
void TakeFolder(UidTable& table, const std::filesystem::path& folder) {
    if (table.folder != folder.string()) {
        table.ForgetSync();
        table.folder = folder.string();
    }
}

// One file of the folder, by name, as it is now: a change, or nothing when it holds what
// was last seen there. Returns false when the file is not there. A file the watch named
// is read even when its stamp looks the same: a quick rewrite can reuse the inode, the
// size and a coarse clock's time.
bool LookAtFile(UidTable& table, int dir, const std::string& file, std::uint32_t id,
                std::string& bytes, FolderScan& scan, bool trustStamp) {
    const FileStamp stamp = StampAt(dir, file);
    if (!stamp.exists)
        return false;
    SyncRecord* record = id ? &table.records[id] : nullptr;
    ForeignFile* other = nullptr;
    if (record) {
        if (trustStamp && record->stamp == stamp)
            return true;
    } else if (const auto f = table.foreign.find(file); f != table.foreign.end()) {
        other = &f->second;
        if (trustStamp && other->stamp == stamp)
            return true;
    }
    FolderChange change;
    change.file = file;
    change.id = id;
    if (!ReadAt(dir, file, bytes, change.stamp))
        return true;  // not a regular file, or gone meanwhile: the next look
    change.hash = HashOf(bytes);
    if (record && record->fileHash == change.hash) {
        record->stamp = change.stamp;  // the same bytes again: no change
        return true;
    }
    if (other && other->hash == change.hash) {
        other->stamp = change.stamp;
        return true;
    }
    change.event = ParseICalendar(bytes);
    if (!record && change.event.kind != ParsedEvent::Kind::Event) {
        table.foreign[file] = {change.stamp, change.hash};
        return true;
    }
    scan.changes.push_back(std::move(change));
    return true;
}

void Removed(FolderScan& scan, const std::string& file, std::uint32_t id) {
    FolderChange change;
    change.file = file;
    change.id = id;
    change.removed = true;
    scan.changes.push_back(std::move(change));
}

// What both scans begin with: the table taken to the folder and the folder opened, else
// the scan says why not. `look(dir, scan)` then reads the open folder into the scan.
template <class Look>
FolderScan ScanFolder(UidTable& table, const std::filesystem::path& folder, Look look) {
    FolderScan scan;
    TakeFolder(table, folder);
    Folder dir(folder);
    if (dir.fd() < 0)
        scan.error = {dir.error(), "open the folder"};
    else
        look(dir.fd(), scan);
    return scan;
}

// The record of each file the table knows, by the file's name.
using FileIds = std::unordered_map<std::string_view, std::uint32_t>;
FileIds IdsByFile(const UidTable& table) {
    FileIds byFile;
    byFile.reserve(table.records.size());
    for (const auto& [id, r] : table.records)
        if (!r.file.empty())
            byFile.emplace(r.file, id);
    return byFile;
}

}  // namespace

FolderScan ScanVdir(UidTable& table, const std::filesystem::path& folder) {
    return ScanFolder(table, folder, [&](int dir, FolderScan& scan) {
        const int listing = ::dup(dir);
        DIR* d = listing >= 0 ? ::fdopendir(listing) : nullptr;
        if (!d) {
            scan.error = {errno, "read the folder"};
            if (listing >= 0)
                ::close(listing);
            return;
        }
        const FileIds byFile = IdsByFile(table);
        std::unordered_set<std::uint32_t> seen;
        seen.reserve(byFile.size());
        std::unordered_set<std::string> seenForeign;
        std::string bytes, file;
        while (const dirent* e = ::readdir(d)) {
            const std::string_view name(e->d_name);
            if (!EventFileName(name) || (e->d_type != DT_REG && e->d_type != DT_UNKNOWN))
                continue;
            file.assign(name);
            const auto known = byFile.find(name);
            const std::uint32_t id = known == byFile.end() ? 0 : known->second;
            if (!LookAtFile(table, dir, file, id, bytes, scan, true))
                continue;
            if (id)
                seen.insert(id);
            else if (table.foreign.count(file))
                seenForeign.insert(file);
        }
        ::closedir(d);
        for (const auto& [id, r] : table.records)
            if (!r.file.empty() && r.stamp.exists && !seen.count(id))
                Removed(scan, r.file, id);
        std::erase_if(table.foreign, [&](const auto& f) { return !seenForeign.count(f.first); });
    });
}

FolderScan ScanVdirFiles(UidTable& table, const std::filesystem::path& folder,
                         const std::vector<std::string>& names) {
    return ScanFolder(table, folder, [&](int dir, FolderScan& scan) {
        // The file's record: a few names are looked up one by one, many through an index.
        const bool indexed = names.size() > 16;
        const FileIds byFile = indexed ? IdsByFile(table) : FileIds{};
        auto idOf = [&](const std::string& name) -> std::uint32_t {
            if (indexed) {
                const auto it = byFile.find(name);
                return it == byFile.end() ? 0 : it->second;
            }
            for (const auto& [id, r] : table.records)
                if (r.file == name)
                    return id;
            return 0;
        };
        std::string bytes;
        for (const std::string& name : names) {
            if (!EventFileName(name) || name.find('/') != std::string::npos)
                continue;
            const std::uint32_t id = idOf(name);
            if (LookAtFile(table, dir, name, id, bytes, scan, false))
                continue;
            if (id && table.records[id].stamp.exists)
                Removed(scan, name, id);
            else
                table.foreign.erase(name);
        }
    });
}

namespace {

struct Place {
    TEvents* entry;
    int slot;
};

int EntriesOn(const Diary& diary, int slot) {
    int n = 0;
    for (const TEvents* e = diary.DiarySlots[std::size_t(slot)].get(); e; e = e->Next.get())
        n += e->Text.empty() ? 0 : 1;
    return n;
}

std::string DateText(const EventFields& f) {
    return std::to_string(f.day) + "." + std::to_string(f.month) + "." + std::to_string(f.year) +
           " " + f.text;
}

}  // namespace

ApplyResult ApplyFolderChanges(Diary& diary, UidTable& table,
                               const std::vector<FolderChange>& changes) {
    ApplyResult result;
    if (changes.empty())
        return result;
    if (diary.DisplayedSlot < NoSlot)
        diary.StoreDay(diary.DisplayedSlot);
    // Only the entries and UIDs these changes are about are looked up: one changed event
    // in a large diary costs one walk over the ring, no index of it.
    std::unordered_map<std::uint32_t, Place> places;
    for (const FolderChange& c : changes)
        if (c.id)
            places.emplace(c.id, Place{nullptr, 0});
    std::unordered_map<std::string, std::uint32_t> uids;
    for (const FolderChange& c : changes)
        if (!c.id && !c.event.uid.empty())
            uids.emplace(c.event.uid, 0);
    if (!uids.empty())
        for (const auto& [id, r] : table.records)
            if (const auto u = uids.find(r.uid); u != uids.end() && u->second == 0)
                u->second = id;
    std::erase_if(uids, [](const auto& u) { return u.second == 0; });
    if (!places.empty() || !uids.empty()) {
        std::unordered_set<std::uint32_t> wanted;
        for (const auto& [id, p] : places) wanted.insert(id);
        for (const auto& [uid, id] : uids) wanted.insert(id);
        places.clear();
        for (int slot = 0; slot < SlotCount; ++slot)
            for (TEvents* e = diary.DiarySlots[std::size_t(slot)].get(); e; e = e->Next.get())
                if (e->Id != 0 && !e->Text.empty() && wanted.count(e->Id))
                    places[e->Id] = {e, slot};
    }
    std::unordered_set<int> touched;

    // Whether the event can be an entry: a day of the window.
    auto showable = [&diary](const FolderChange& c) {
        return !c.removed && c.event.kind == ParsedEvent::Kind::Event &&
               diary.InDiaryWindow(c.event.fields.year, c.event.fields.month);
    };
    auto slotOf = [](const EventFields& f) { return SlotIndex(f.month, f.day); };
    // A new entry at the end of its day; the day is sorted afterwards.
    auto add = [&](const EventFields& f, std::uint32_t id, std::uint8_t locked) {
        const int slot = slotOf(f);
        EntryLink* link = &diary.DiarySlots[std::size_t(slot)];
        while (*link) link = &(*link)->Next;
        *link = Diary::NewEntry();
        TEvents& e = **link;
        e.Locked = locked;
        e.EventType = f.type;
        e.Time = f.time;
        e.Id = id;
        e.Text = f.text;
        touched.insert(slot);
        places[id] = {&e, slot};
    };
    auto remove = [&](std::uint32_t id) {
        const auto p = places.find(id);
        if (p == places.end())
            return;
        p->second.entry->Text.clear();  // compaction drops it
        p->second.entry->Id = 0;
        touched.insert(p->second.slot);
        places.erase(p);
    };
    auto roomOn = [&](const EventFields& f) { return EntriesOn(diary, slotOf(f)) < kDayBound; };
    auto inStep = [](SyncRecord& r, const FolderChange& c, const EventFields& f) {
        r.baseHash = SyncHash(f);
        r.baseDate = DateKey(f);
        r.fileHash = c.hash;
        r.stamp = c.stamp;
    };

    for (const FolderChange& change : changes) {
        FolderChange c = change;
        if (c.id == 0 && !c.event.uid.empty()) {
            // The event of an entry whose file the diary does not know (DIARY.UID of
            // another folder, or lost): the two meet as if never in step.
            const auto known = uids.find(c.event.uid);
            if (known != uids.end()) {
                SyncRecord& r = table.records[known->second];
                if (!r.file.empty() || !showable(c)) {
                    table.foreign[c.file] = {c.stamp, c.hash};
                    continue;
                }
                r.file = c.file;
                r.baseHash = 0;
                c.id = known->second;
            }
        }
        if (c.id == 0) {
            // A file new to the diary.
            if (!showable(c)) {
                table.foreign[c.file] = {c.stamp, c.hash};
                continue;
            }
            if (!roomOn(c.event.fields)) {
                result.fullDays.emplace_back(c.file, DateText(c.event.fields));
                continue;
            }
            const std::uint32_t id = table.NewId();
            SyncRecord& r = table.records[id];
            r.uid = c.event.uid.empty() ? NewUid() : c.event.uid;
            r.file = c.file;
            inStep(r, c, c.event.fields);
            uids.emplace(r.uid, id);
            table.foreign.erase(c.file);
            add(c.event.fields, id, 0);
            ++result.added;
            continue;
        }
        const auto found = table.records.find(c.id);
        if (found == table.records.end())
            continue;
        SyncRecord& r = found->second;
        const auto place = places.find(c.id);
        if (c.removed && place == places.end()) {
            table.records.erase(found);  // gone on both sides
            continue;
        }
        EventFields ours;
        const bool haveOurs =
            place != places.end() && EntryFields(diary, place->second.slot, *place->second.entry, ours);
        const std::uint64_t oursHash = haveOurs ? SyncHash(ours) : 0;
        SyncSides sides;
        sides.ours = haveOurs;
        sides.theirs = !c.removed;
        sides.base = r.baseHash != 0;
        sides.oursChanged = haveOurs && oursHash != r.baseHash;
        sides.theirsChanged = true;  // the scan reports only files that differ
        if (!c.removed && !showable(c)) {
            // Moved where the diary shows nothing (another year, a repeating event): the
            // file is theirs from now on; a changed entry of ours becomes an event of its own.
            table.foreign[c.file] = {c.stamp, c.hash};
            if (haveOurs && sides.oursChanged) {
                r = SyncRecord{};
                r.uid = NewUid();
            } else {
                remove(c.id);
                table.records.erase(found);
                ++result.removed;
            }
            continue;
        }
        sides.same = haveOurs && !c.removed && SyncHash(c.event.fields) == oursHash;
        switch (Decide(sides)) {
            case SyncAction::Nothing:
                break;
            case SyncAction::TakeTheirs: {
                const std::uint8_t locked = place->second.entry->Locked;
                if (slotOf(c.event.fields) != place->second.slot && !roomOn(c.event.fields)) {
                    result.fullDays.emplace_back(c.file, DateText(c.event.fields));
                    break;
                }
                remove(c.id);
                add(c.event.fields, c.id, locked);
                inStep(r, c, c.event.fields);
                ++result.changed;
                break;
            }
            case SyncAction::AddTheirs:
                if (!roomOn(c.event.fields)) {
                    result.fullDays.emplace_back(c.file, DateText(c.event.fields));
                    break;
                }
                add(c.event.fields, c.id, 0);
                inStep(r, c, c.event.fields);
                ++result.added;
                break;
            case SyncAction::RemoveEntry:
                remove(c.id);
                table.records.erase(found);
                ++result.removed;
                break;
            case SyncAction::WriteOurs:
                // Removed there, changed here: the next save writes ours again.
                r.stamp = {};
                r.fileHash = 0;
                break;
            case SyncAction::KeepBoth: {
                EventFields theirs = c.event.fields;
                if (!roomOn(theirs)) {
                    result.fullDays.emplace_back(c.file, DateText(theirs));
                    break;  // theirs stays in the folder: ours is not written over it
                }
                theirs.text = kConflictMark + theirs.text;
                add(theirs, table.NewId(), 0);
                // Theirs is seen now; ours goes to the file at the next save.
                r.fileHash = c.hash;
                r.stamp = c.stamp;
                result.conflicts.push_back(DateText(c.event.fields));
                break;
            }
            case SyncAction::Record:
                inStep(r, c, c.event.fields);
                break;
            case SyncAction::RemoveFile:
            case SyncAction::Forget:
                table.records.erase(found);
                break;
        }
    }
    for (const int slot : touched) diary.CompactDay(slot);
    result.diaryChanged = !touched.empty();
    return result;
}

}  // namespace quimb
