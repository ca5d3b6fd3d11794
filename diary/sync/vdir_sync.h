// The vdir kept in step with the diary, both ways: a folder of one iCalendar file per
// event, which vdirsyncer syncs with calendar servers and khal reads.
//
// Our side goes out at every save (WriteVdir, on the save's thread, from a snapshot taken
// on the window's thread); the folder's side comes in when it changed (ScanVdir finds and
// reads the files another program added, changed or removed, beside the window;
// ApplyFolderChanges puts them into the diary, on the window's thread). Every step works
// on the UidTable under its owner's lock.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "diary/diary.h"
#include "diary/sync/event_map.h"
#include "diary/sync/uid_store.h"
#include "files/safe_file.h"

namespace quimb {

class Diary;
class SaveBuffer;

// A day shows this many entries (the day grid's rows); an event for a day that holds as
// many already stays in the folder until there is room.
inline constexpr int kDayBound = 23;
// Marks the folder's version of an entry changed on both sides.
inline constexpr char kConflictMark[] = "(!) ";

// What decides whether an entry and its file differ: its day and year, type, time, text.
std::uint64_t SyncHash(const EventFields& fields);
// The year a month of the diary's window has.
int WindowYear(const Diary& diary, int month);
// The entry on the day of `slot` as an event; false when the day does not exist that year
// (30 February, day 32) and so can stand for no event.
bool EntryFields(const Diary& diary, int slot, const TEvents& entry, EventFields& out);

// The diary as a save finds it, taken on the window's thread. Entries with text and no
// number yet are given one.
struct SyncSnapshot {
    std::filesystem::path folder;  // empty: no vdir
    int lengthMinutes = 0;
    std::int32_t windowStart = 0;  // yyyymmdd of the first day of the window
    std::int64_t now = 0;          // seconds since 1970
    std::vector<UidTable::Line> lines;  // every entry with text, for DIARY.UID
    struct Entry {
        std::uint32_t id;
        EventFields fields;
        std::uint64_t hash;
    };
    std::vector<Entry> entries;  // those on days that exist, for the vdir
};
SyncSnapshot TakeSyncSnapshot(Diary& diary, UidTable& table, std::filesystem::path folder,
                              int lengthMinutes, std::int64_t now);

// A save's snapshot in two steps, so that the window's thread only numbers the entries
// (hashing and copying every entry there costs some 20 ms at 100,000 entries):
// TakeSavedIds, on the window's thread, gives entries with text and no number yet one and
// lists the numbers in the order of DIARY.DAT; SnapshotOfSaved, on the save's thread,
// reads the rest from the bytes of that save, as the next load will read them.
struct SavedIds {
    std::vector<std::uint32_t> ids;                 // every entry with text, in the file's order
    std::array<std::uint32_t, SlotCount> perDay{};  // how many of them each day holds
    std::uint16_t todayYear = 0, todayMonth = 0;
};
// expected: about how many entries there are (the last save's count), to size the list.
SavedIds TakeSavedIds(Diary& diary, UidTable& table, std::size_t expected = 0);
// Fills the lines, the entries (when out.folder is set) and the window's start of `out`.
// False when the bytes do not hold the listed entries day by day (a text that is not one
// line), which the load's UIDs would then not match.
bool SnapshotOfSaved(const SaveBuffer& bytes, const SavedIds& saved, SyncSnapshot& out);

struct VdirWriteResult {
    int written = 0;
    int removed = 0;
    // The first failure (the folder is gone, a file could not be written).
    FileError error;
    std::string errorFile;
};
// Writes the file of every entry that changed since it was last in step and whose file
// nobody else changed meanwhile (those are the scan's), atomically; removes the files of
// removed entries that nobody changed since; lets go (keeping the file) of the entries
// that left the window. Files the diary did not write or take in are never touched.
VdirWriteResult WriteVdir(UidTable& table, const SyncSnapshot& snapshot);

// A file another program added, changed or removed since the last look.
struct FolderChange {
    std::string file;
    std::uint32_t id = 0;  // the entry's number when the file is one of the diary's, else 0
    bool removed = false;
    ParsedEvent event;
    std::uint64_t hash = 0;
    FileStamp stamp;
};
struct FolderScan {
    std::vector<FolderChange> changes;
    FileError error;  // the folder could not be read
};
// Looks at every *.ics file's stamp and reads the ones that differ from what was last seen.
// Files that are no event the diary could show (recurring, not iCalendar) and no file of
// the diary's are remembered as left alone.
FolderScan ScanVdir(UidTable& table, const std::filesystem::path& folder);
// The same for the named files only (the folder watch tells which changed): what one
// changed event costs does not grow with the folder.
FolderScan ScanVdirFiles(UidTable& table, const std::filesystem::path& folder,
                         const std::vector<std::string>& names);

struct ApplyResult {
    int added = 0, changed = 0, removed = 0;
    // Changed on both sides: the folder's version became a second entry "(!) ...".
    std::vector<std::string> conflicts;  // their texts, "d.m.yyyy text"
    // Events kept in the folder because their day is full, by file name.
    std::vector<std::pair<std::string, std::string>> fullDays;
    bool diaryChanged = false;
};
// Puts the folder's changes into the diary. The shown day (DisplayedSlot) is stored first;
// the caller loads it again afterwards.
ApplyResult ApplyFolderChanges(Diary& diary, UidTable& table,
                               const std::vector<FolderChange>& changes);

}  // namespace quimb
