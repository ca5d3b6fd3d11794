// The list of the schedule window: diary entries across days, one element per entry,
// picked out of the diary scan by three filters. Built here without window code; the
// window draws it and copies it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diary/entry_key.h"
#include "text/date_time.h"

namespace quimb {

class Diary;

// One listed entry. A default element (all zero, empty text) holds no entry.
struct TElement {
    std::uint8_t EventType = 0;
    bool Past = false;   // When was at or before the moment of filling
    TDateTime When = 0;  // the entry's date and time, as the scan gives it
    std::string Text;
    std::uint16_t Row = 0;  // the entry's row on the day page (blank rows before it count)
    // What finds the entry again once its day has changed: its own time (When holds the
    // nearest valid moment of an odd one) and which of its day's entries of the same
    // time and text it is.
    std::uint16_t Time = 0;
    int Occurrence = 0;

    bool HoldsEntry() const { return !Text.empty(); }
    EntryKey Key() const;
};

// The three check boxes of the window.
struct ScheduleFilter {
    bool Past = true;     // days before today
    bool Future = false;  // days after today
    bool Alarmed = true;  // alarms only
};

class ScheduleList {
  public:
    // Rebuilds the list from the diary scan (which reads the slots: the caller stores the
    // shown day first). Days are compared whole; today's entries are always listed.
    void Fill(Diary& diary, const ScheduleFilter& filter, TDateTime now);

    // Row n of the grid: 0 is the head (no entry), 1..Count() the listed entries; past
    // the end an empty element.
    const TElement& ElementAt(int n) const;
    int Count() const { return int(elements_.size()); }
    // The row to select after filling: the last overdue alarm, else 1.
    int Selected() const { return selected_; }
    // Whether row n shows its day's date: the first row, or a day other than the row above.
    bool FirstOfDay(int n) const;

    // Every listed entry as the line DiaryOld.txt would hold, each ended by CR LF, in
    // list order (Windows-1250 bytes).
    std::string ClipText() const;

  private:
    std::vector<TElement> elements_;  // rows 1..n
    int selected_ = 1;
};

}  // namespace quimb
