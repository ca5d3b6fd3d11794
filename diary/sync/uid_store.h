// Who each diary entry is for other calendars: a UID that stays with the entry through
// sorting, the clipboard, saves and restarts. DIARY.DAT has no room for it, so the UIDs
// live in a small file of our own beside it, "DIARY.UID", one line per entry in the order
// of DIARY.DAT, which also keeps what the vdir's sync last saw of each entry and file.
//
// In memory an entry carries a number (TEvents::Id) into the table of records here. The
// window's thread hands out new numbers; the records themselves are touched only by the
// sync's jobs, or by the window's thread while no job runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/safe_file.h"

namespace quimb {

class Diary;
struct TEvents;

inline constexpr char UidFileName[] = "DIARY.UID";

// One entry's identity and what the sync last saw of it.
struct SyncRecord {
    std::string uid;
    std::string file;              // its file's name in the vdir; empty: none written yet
    std::uint64_t baseHash = 0;    // SyncHash of the entry when last in step; 0: never
    std::uint64_t fileHash = 0;    // the file's bytes when last in step
    FileStamp stamp;               // the file when last in step
    std::uint32_t sequence = 0;    // SEQUENCE: one more at every change we write
    std::int64_t lastModified = 0;  // LAST-MODIFIED, seconds since 1970
    std::int32_t baseDate = 0;     // yyyymmdd of the entry when last in step
    // Set on records read from the file, until the entry is known again (see AttachIds).
    std::uint64_t lineHash = 0;
    int slot = -1;
};

// A file of the vdir that the diary does not show (outside the window, recurring, not
// an event) and leaves alone; remembered so that it is not read again while unchanged.
struct ForeignFile {
    FileStamp stamp;
    std::uint64_t hash = 0;
};

// The hash of an entry as DIARY.DAT has it (lock, type, time, text): what ties a line of
// DIARY.UID to its line of DIARY.DAT.
std::uint64_t LineHash(const TEvents& entry);

// A fresh UID: 128 random bits in the form of a UUID.
std::string NewUid();

class UidTable {
  public:
    UidTable() = default;
    UidTable(const UidTable&) = delete;
    UidTable& operator=(const UidTable&) = delete;

    // A number no entry has had before; its record is made when a job first meets it.
    // Any thread.
    std::uint32_t NewId() { return nextId_.fetch_add(1); }
    // The number NewId gives next. Any thread.
    std::uint32_t NextId() const { return nextId_.load(); }
    // A table filled beside the window for a diary read there (see UidReading) draws its
    // numbers from `id` on, past every number the live table gave out so far.
    void StartIdsAt(std::uint32_t id) { nextId_.store(id); }
    // What `read` holds (records, foreign files, folder) replaces ours, and `read` gets
    // ours, for its owner to free where it costs nobody a frame; NewId goes on past the
    // numbers of both.
    void TakeOver(UidTable& read);
    // Gives every entry with text and no number yet a new one.
    void NumberNewEntries(Diary& diary);

    std::unordered_map<std::uint32_t, SyncRecord> records;
    std::map<std::string, ForeignFile> foreign;  // by file name
    // The vdir the sync fields are about (empty: none); another folder starts afresh.
    std::string folder;
    // Keeps the UIDs and drops what the sync knew of a folder.
    void ForgetSync();

    // The record of `id`, made with a fresh UID when it has none.
    SyncRecord& RecordOf(std::uint32_t id);

    // Reads DIARY.UID (a missing file is an empty table). Records keep the slot and line
    // hash they were written with until AttachIds. False when the file is there but could
    // not be read or understood.
    bool Read(const std::filesystem::path& file);
    // After a load of DIARY.DAT: numbers its entries. Each entry takes the record of its
    // line (the same day, in order, with the same contents); entries that differ from
    // what was last written (DIARY.DAT changed by another program) take one of the day
    // with the same contents, else a new number. Records left over stand for entries
    // that are gone.
    void AttachIds(Diary& diary);
    // An entry with text as DIARY.DAT holds it, in the file's order.
    struct Line {
        std::uint32_t id;
        std::uint16_t slot;
        std::uint64_t lineHash;
    };
    static std::vector<Line> LinesOf(const Diary& diary);
    // The bytes of DIARY.UID: one line per entry of `lines`, then the records of no entry
    // (entries that are gone, whose files are still to be dealt with) and the foreign files.
    std::string Write(const std::vector<Line>& lines);

  private:
    std::atomic<std::uint32_t> nextId_{1};
};

// DIARY.UID read and attached to a diary that was read beside the window (the start's
// read-ahead, a restore's reading), on that same thread: at 100,000 entries this costs the
// window's thread some 200 ms. DiarySync::DiaryLoaded takes the table over.
struct UidReading {
    UidTable table;
    bool read = false;  // UidTable::Read's answer
    // Read of the DIARY.UID beside `diary`'s DIARY.DAT, then AttachIds.
    void ReadFor(Diary& diary);
};

}  // namespace quimb
