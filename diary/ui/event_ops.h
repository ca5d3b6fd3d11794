// What the diary menu does to entries, without the widgets: the clipboard texts of
// one field and of a whole entry, paste, the repeats over the rest of the diary's
// window and clearing an entry together with its later repetitions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "diary/diary.h"
#include "text/date_time.h"

namespace quimb {

// Grid columns of the day page.
enum DayColumn { dcLocked = 0, dcEventType = 1, dcTime = 2, dcText = 3 };

// One field as text: the lock or type as one digit, the time as four digits (0930),
// the text as it is. Windows-1250 bytes, like every text of the core.
std::string FieldClipText(const TEvents& entry, int column);
// Lock, TAB, type, TAB, four-digit time, TAB, text.
std::string EntryClipText(const TEvents& entry);
// Cut: the field back to its empty value.
void ResetField(TEvents& entry, int column);
// Paste clip into the entry: a whole-entry text whatever the column, else the one
// field of the column. Text is cleaned of line breaks and the byte 26; a time of
// 24:00 or more is not taken (see PastedTime).
void PasteIntoEntry(TEvents& entry, int column, std::string_view clip);
// The time a pasted four-digit field stands for, or -1 when it is 2400 or more: the
// day page never makes such a time, and one of 9999 or more would sort with the
// blank entries.
int PastedTime(int value);

// The dates a repeat adds copies on, from the day after `from` to the end of the
// window; days a month lacks are left out.
using WindowTest = std::function<bool(int year, int month)>;
std::vector<DateParts> WeeklyRepeatDates(DateParts from, const WindowTest& inWindow);
std::vector<DateParts> MonthlyByDateRepeatDates(DateParts from, const WindowTest& inWindow);
// The same weekday in the same week of the month (the second Tuesday, ...).
std::vector<DateParts> MonthlyByDayRepeatDates(DateParts from, const WindowTest& inWindow);

// An unlocked copy of the entry at the head of the day's slot, then that day is
// compacted. Nothing when the month has fewer than `day` days.
void AddCopy(Diary& diary, const TEvents& entry, int year, int month, int day);
// AddCopy on every date.
void AddCopies(Diary& diary, const TEvents& entry, const std::vector<DateParts>& dates);

// Empties, from the selected date to the end of the window, every entry with this
// time and exactly this text, compacting each day touched; the shown day is stored
// first and loaded again afterwards (from the selected date's slot).
void ClearAlike(Diary& diary, TDateTime selected, std::uint16_t time, std::string text);

}  // namespace quimb
