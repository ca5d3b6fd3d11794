// diary/: the diary without its windows: entries, the 384-slot ring, DIARY.DAT, the diary
// scan, find and the change of month.
//
// The diary: short dated entries in a ring of 12 x 32 day lists that carry no
// year. A day's year follows from where its month lies in the sliding window of
// twelve months (the previous month, this one and the ten after it).
//
// One Diary object owns the ring, the diary's clock, the day shown on the day
// page, the scan cursor and the file routines. It holds no window code: the
// clock, the shown date and the settings store come in from the caller.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "diary/entry_link.h"
#include "diary/entry_text.h"
#include "files/guarded_file.h"
#include "files/save_worker.h"
#include "files/side_thread.h"
#include "text/date_time.h"

namespace quimb {

class SaveBuffer;
class DiaryBytesMaking;

enum TEventType : std::uint8_t {
    etNone = 0,
    etAlarm = 1,  // the only type that fires and counts as overdue
    etDone = 2,
    etCanned = 3,
};

// One diary entry; a day is a singly linked chain of them. Blank (empty Text)
// entries are skipped by every scan and dropped by CompactDay.
struct TEvents {
    EntryLink Next;
    std::uint8_t Locked = 0;     // any value but 0 counts as set
    std::uint8_t EventType = 0;  // a TEventType; values above 3 (damaged file) are kept as they are
    std::uint16_t Time = 0;      // hours * 100 + minutes; 0 means no time
    // Who the entry is for other calendars (its UID), as a number of the diary's UID
    // table; 0 until it is given one. It moves with the entry's contents, so sorting a
    // day keeps it; a new entry (typed, pasted into an empty row, a repeat) starts at 0.
    std::uint32_t Id = 0;
    EntryText Text;  // Windows-1250 bytes, one line

    TEvents() = default;
    TEvents(const TEvents&) = delete;
    TEvents& operator=(const TEvents&) = delete;
    // Releases the rest of the chain in a loop, so a very long day cannot overflow the stack.
    ~TEvents();

    // Entries are cut from the EntryPool's blocks (EntryLink::Make, or new).
    static void* operator new(std::size_t size);
    static void operator delete(void* entry, std::size_t size) noexcept;
};
#if !defined(__SANITIZE_ADDRESS__)
// One slot of the pool an entry; a field added here costs every entry.
static_assert(sizeof(TEvents) == EntryPool::kSlot);
#endif

constexpr int SlotCount = 384;               // 12 months x 32 days
constexpr std::uint16_t NoSlot = SlotCount;  // DisplayedSlot when no day is shown
constexpr std::uint8_t MarkerByte = 0xFF;    // a day's closing line in DIARY.DAT
inline constexpr char DiaryFileName[] = "DIARY.DAT";
inline constexpr char OldEntriesFileName[] = "DiaryOld.txt";

// A line of DIARY.DAT that is not a day's closing line into the fields of its entry, as a
// load reads it (every field is set; Next and Id are left alone).
void ReadEntryLine(std::string_view line, TEvents& entry);

// (month - 1) * 32 + (day - 1): month 1..12, day 1..32 give 0..383.
constexpr int SlotIndex(int month, int day) {
    return (month - 1) * 32 + (day - 1);
}

// An entry's text must stay one line of the file: CR, LF and the byte 26 (which
// reads as the end of the file) each become a blank. Every place where text
// enters an entry from outside (typing, paste) passes it through here.
std::string CleanEntryText(std::string text);

// Where RollMonth records the month it has handled ("Month" in the settings).
class MonthSetting {
  public:
    virtual ~MonthSetting() = default;
    virtual void WriteMonth(int month) = 0;
};

class Diary;

// The change of month in three steps, so that DiaryOld.txt is written and synced beside
// the window: Diary::BeginRollMonth takes what leaves (on the window's thread), Write
// appends it to the file (on any thread; it touches nothing of the diary), and
// Diary::FinishRollMonth removes from the diary what reached the file.
class MonthLeaving {
  public:
    void Write();
    // Whether the change of month changes the diary (entries leave or locked ones are
    // armed again): only then is it written again.
    bool Changes() const { return rearmed_ || !entries_.empty(); }

  private:
    friend class Diary;
    // A copy of each entry that leaves, and where it was: the entry itself may change or
    // go while the file is written.
    struct Entry {
        const TEvents* entry;
        std::uint8_t day;
        std::uint8_t type;
        std::uint16_t time;
        std::size_t textEnd;  // its text ends there in texts_, where the one before ends
    };
    std::string_view Text(std::size_t i) const {
        const std::size_t start = i == 0 ? 0 : entries_[i - 1].textEnd;
        return std::string_view(texts_).substr(start, entries_[i].textEnd - start);
    }
    std::filesystem::path file_;
    int month_ = 0, year_ = 0;  // the month that leaves; month_ 0: none
    int todayMonth_ = 0;        // the month that is recorded as handled
    std::vector<Entry> entries_;
    std::string texts_;  // one block for all: a month holds thousands of entries
    bool rearmed_ = false;
    std::size_t written_ = 0;  // entries whose lines are in the file for good
};

class Diary {
  public:
    Diary() = default;
    Diary(const Diary&) = delete;
    Diary& operator=(const Diary&) = delete;

    // Folder of DIARY.DAT and DiaryOld.txt; empty means the working directory.
    std::filesystem::path DataFolder;
    std::filesystem::path DiaryFilePath() const { return DataFolder / DiaryFileName; }
    std::filesystem::path OldEntriesPath() const { return DataFolder / OldEntriesFileName; }

    // ---- The ring ---------------------------------------------------------
    std::array<EntryLink, SlotCount> DiarySlots;

    // ---- The diary's clock (set from outside: load, the timer, tests) -----
    std::uint16_t TodayYear = 0, TodayMonth = 0, TodayDay = 0;
    std::uint16_t ClockHour = 0, ClockMinute = 0;
    TDateTime ClockNow = 0;

    // Whether (year, month) lies in the window: previous month .. ten months ahead.
    bool InDiaryWindow(int year, int month) const;

    // ---- The shown day ----------------------------------------------------
    // Slot of the day on the day page; NoSlot when none is shown yet.
    std::uint16_t DisplayedSlot = NoSlot;
    // The working head of the shown day. It shares the entries of its slot; when the
    // slot was empty, the entries GetEntry makes stay here and reach the slot only
    // with StoreDay.
    TEvents* DayList() const { return dayList_; }
    // The entry at position row (1 or more) of DayList, appending blank entries until
    // the list is that long. Row 0 is the grid's heading and gives nullptr.
    TEvents* GetEntry(int row);
    // The slot's head := DayList. Meant for the slot the shown day was loaded from;
    // a list loaded from another slot is left where it is (one chain, one slot).
    void StoreDay(int slot);
    // DayList := the head of the slot of (month, day), the calendar's selected date.
    // Entries made on an empty day and never stored are released.
    void LoadDay(int month, int day);
    // Sorts the slot's day by time (untimed first, stable), trims trailing blanks of
    // every text and drops the blank entries. Blank entries sort after every entry
    // with text, even one with a damaged time of 9999 or more, so none of those is lost.
    void CompactDay(int slot);
    static EntryLink NewEntry() { return EntryLink::Make(); }
    // Releases the entry the link refers to and all after it; the link becomes empty.
    // DayList never goes on referring to a released entry: it becomes empty instead.
    void FreeChain(EntryLink& link);

    // ---- DIARY.DAT --------------------------------------------------------
    // Reads DIARY.DAT into the ring (emptied first). A missing file gives an empty
    // diary; one that could not be read whole gives what was read, and FileGuard
    // says so (it is then never replaced).
    void LoadDiary();
    // Writes the whole ring to DIARY.DAT. The file is replaced atomically: on any
    // failure the previous file stays whole and no temporary file is left; the outcome
    // says what became of the data (see GuardedFile).
    SaveOutcome SaveDiary();
    // SaveDiary in two steps: the bytes are made now, the job writes them (on any thread,
    // while nothing else touches FileGuard).
    SaveJob SaveDiaryJob();
    // The same with the bytes made beside the window (DiaryBytesMaking): the job waits
    // for them.
    SaveJob SaveDiaryJob(std::shared_ptr<DiaryBytesMaking> making);
    // The bytes those jobs write.
    std::shared_ptr<const SaveBuffer> SaveDiaryBytes() const;
    // The rules that keep DIARY.DAT safe between loads and saves.
    GuardedFile FileGuard;
    // FreeDiary, LoadDiary, no day shown, and the clock set to today at midnight.
    // Selecting today in the calendar is the day page's part. A diary already read from
    // the same file elsewhere (DiaryReadAhead) is taken over instead of reading it again.
    // True when it took `readAhead` over.
    bool ReloadDiary(TDateTime today, std::unique_ptr<Diary> readAhead = nullptr);
    // What a window's first paint shows, read before the rest of DIARY.DAT: the days of
    // the month before today's and of today's month whole (the shown day and the overdue
    // count), and of every other day its first entry only, which tells that the day has
    // entries. The file is read plainly: FileGuard learns nothing. The clock is set as
    // ReloadDiary sets it. The diary is then partial until LoadDiary or ReloadDiary reads
    // it whole; a partial diary is never written. False, with nothing read, when the file
    // could not be read so (the caller reads it whole instead).
    bool ReadShownPart(TDateTime today);
    bool Partial() const { return partial_; }
    // Releases every entry of every slot; DayList becomes empty.
    void FreeDiary();

    // The ring from and to the bytes of DIARY.DAT as one block (the export tool, tests);
    // LoadDiary and SaveDiaryJob go by pieces.
    void ReadDiaryBytes(std::string_view bytes);
    std::string WriteDiaryBytes() const;

    // I/O status: every file operation leaves a result code that the next query
    // reads and resets; IoFailed is the sticky flag.
    bool IoFailed = false;
    bool CheckIo();  // folds the last result into IoFailed and returns IoFailed
    bool TakeIo();   // CheckIo, then clears IoFailed; says whether there was a failure

    // ---- The diary scan ---------------------------------------------------
    std::uint16_t ScanYear = 0, ScanMonth = 0, ScanDay = 0;
    std::uint16_t ScanSlot = 0;
    TEvents* ScanEntry = nullptr;
    std::uint16_t ScanRow = 0;  // grid row of ScanEntry: blank entries before it count
    TDateTime ScanDateTime = 0;

    // date > 0: the scan begins on that date's day; 0: at the start of the window.
    void ScanStart(TDateTime date);
    // Moves to the next entry with text in date order; false past the window's end.
    // An entry on a day its year does not have (29 February) or with a time past
    // 23:59 carries the nearest valid moment: the month's last day, 23:59 at most.
    bool ScanNext();

    // Number of overdue alarms as last counted; the timer adds the ones that fire.
    std::int32_t OverdueCount = 0;
    // Counts the alarms from the start of the window up to now.
    void CountOverdue(TDateTime now);
    // The status bar's text, e.g. "3 Overdue Events".
    std::string OverdueText() const;

    // ---- The change of month ---------------------------------------------
    // With TodayYear and TodayMonth already the new month: appends the unlocked
    // entries of the month two before to DiaryOld.txt and removes them; locked ones
    // stay for next year, re-armed as alarms. Entries whose lines could not be
    // written stay in the ring. Writes "Month" := TodayMonth. Afterwards the day
    // page loads its day again (LoadDay), as it may have shown a day of that month.
    void RollMonth(MonthSetting& setting);
    // RollMonth in steps (see MonthLeaving). Locked entries are re-armed at the beginning.
    // An entry that changed or went meanwhile stays as it is now; its line, if written,
    // stays in the file as well.
    MonthLeaving BeginRollMonth();
    void FinishRollMonth(MonthLeaving& leaving, MonthSetting& setting);

  private:
    friend class DiaryBytesMaking;
    // The job that writes to DIARY.DAT the bytes `bytes` gives when it runs.
    SaveJob WriteBytesJob(std::function<std::shared_ptr<const SaveBuffer>()> bytes);
    void ReleaseDayList();
    void SetToday(TDateTime today);
    // Throws when the diary is partial: its file or a change of month would lose the rest.
    void RequireWhole() const;

    TEvents* dayList_ = nullptr;
    // Owns the shown day's entries while its slot is empty (until StoreDay).
    EntryLink detached_;
    int ioResult_ = 0;
    bool partial_ = false;  // see ReadShownPart
    // The date of the day the scan visits, worked out once per day.
    std::uint32_t scanDayKey_ = 0;
    TDateTime scanDayBase_ = 0;
};

// The bytes of DIARY.DAT made on a thread beside the window, so that saving a large diary
// never holds the window up. From Start until Join the diary must not change: the window
// lets nothing but drawing through meanwhile. What else a save needs of the diary as it is
// saved (the numbers of the UIDs) is added with Also and runs on the same thread after the
// bytes.
class DiaryBytesMaking {
  public:
    explicit DiaryBytesMaking(Diary& diary) : diary_(diary) {}
    DiaryBytesMaking(const DiaryBytesMaking&) = delete;
    DiaryBytesMaking& operator=(const DiaryBytesMaking&) = delete;

    void Also(std::function<void()> work) { also_.push_back(std::move(work)); }
    // Throws at once, as SaveDiaryBytes does, for a diary read in part.
    void Start();
    // The window's thread: waits until the diary is no longer read; it may change again.
    void Join() { thread_.Join(); }
    // Any other thread: waits for the bytes and the work added with Also, and gives the
    // bytes; rethrows what stopped them (memory).
    std::shared_ptr<const SaveBuffer> Bytes() const { return bytes_.get(); }

  private:
    Diary& diary_;
    std::vector<std::function<void()>> also_;
    std::shared_future<std::shared_ptr<const SaveBuffer>> bytes_;
    SideThread thread_;  // last: a making under way ends before the rest goes
};

// LoadDiary of DIARY.DAT in `folder` on a thread of its own, so that a start reads and
// parses a large diary while the toolkit starts; ReloadDiary takes the result over.
class DiaryReadAhead {
  public:
    DiaryReadAhead() = default;  // nothing read ahead: Take gives nothing
    // `then` runs on the same thread once the diary is read (what else the start reads
    // about it: the UIDs of its entries).
    explicit DiaryReadAhead(std::filesystem::path folder, std::function<void(Diary&)> then = {});
    // Diary::ReadShownPart on the thread instead of LoadDiary: Take gives a partial diary,
    // or nothing when the file could not be read so.
    static DiaryReadAhead ShownPart(std::filesystem::path folder, TDateTime today);
    DiaryReadAhead(DiaryReadAhead&&) noexcept = default;
    // A reading under way here ends before its diary goes.
    DiaryReadAhead& operator=(DiaryReadAhead&& other) noexcept {
        thread_.Join();
        diary_ = std::move(other.diary_);
        thread_ = std::move(other.thread_);
        shownPart_ = other.shownPart_;
        return *this;
    }
    // Waits for the reading and gives the diary, once; then nothing.
    std::unique_ptr<Diary> Take();

  private:
    std::unique_ptr<Diary> diary_;  // the thread's until it is joined
    SideThread thread_;
    bool shownPart_ = false;  // ReadShownPart, not LoadDiary
};

}  // namespace quimb
