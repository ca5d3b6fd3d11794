// export/: quimb95-export, the diary written as iCalendar for other calendar programs.
//
// The diary as iCalendar text for other calendars: one event per entry, as the vdir's sync
// writes them (diary/sync/event_map.h), with the same UIDs.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "diary/diary.h"

namespace quimb {

class UidTable;

// The UID of an entry that DIARY.UID does not know (the program never saved it): the same
// from one export to the next while the entry keeps its day and text. `occurrence` tells
// entries of the same text on one day apart (0 for the first).
std::string EntryUid(int year, int month, int day, int occurrence, std::string_view text);

struct DiaryExport {
    std::string calendar;  // a VCALENDAR, lines ending in CR LF
    // Entries on days that do not exist (30 February, 31 April, day 32), which no calendar
    // can hold: "30 Feb 2026: text", in Windows-1250 as the entries are.
    std::vector<std::string> skipped;
};

// Every entry of the diary's window, in date order. The diary's clock (TodayYear,
// TodayMonth) gives each day its year; `uids` (DIARY.UID, attached to the diary's entries)
// gives each entry its UID, SEQUENCE and LAST-MODIFIED; entries it does not know have
// EntryUid and `stamp`. A timed event lasts lengthMinutes.
DiaryExport DiaryToICalendar(const Diary& diary, const UidTable& uids, int lengthMinutes,
                             std::time_t stamp);

}  // namespace quimb
