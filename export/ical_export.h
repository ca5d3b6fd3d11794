// The diary as iCalendar text for other calendars: one event per entry, with its date (and
// time when it has one), its text, a reminder for alarms and a status for done and
// cancelled entries. The format's folding and escaping are libical's.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "diary/diary.h"

namespace quimb {

// A UID that stays the same from one export to the next while the entry keeps its day, its
// row on the day page and its text, so that a calendar importing again updates the event.
std::string EntryUid(int year, int month, int day, int row, std::string_view text);

// Every entry of the diary's window as a VCALENDAR, lines ending in CR LF. The diary's
// clock (TodayYear, TodayMonth) gives each day its year; stamp is the moment written as
// DTSTAMP. Runs the diary's scan, hence the diary is not const.
std::string DiaryToICalendar(Diary& diary, std::time_t stamp);

}  // namespace quimb
