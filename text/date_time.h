// The program's date-time: a double whose whole part counts days since
// 30 December 1899 and whose fraction is the time of day.
#pragma once

#include <array>
#include <string_view>

namespace quimb {

using TDateTime = double;

struct DateParts {
    int year = 0, month = 0, day = 0;
    bool operator==(const DateParts&) const = default;
};
struct TimeParts {
    int hour = 0, minute = 0, second = 0, msec = 0;
    bool operator==(const TimeParts&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second = 0, int msec = 0);

// The callers check validity first; an invalid date or time gives 0.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second = 0, int msec = 0);
DateParts DecodeDate(TDateTime dt);
TimeParts DecodeTime(TDateTime dt);
// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime dt);
// The whole day of a date-time (its time of day dropped).
TDateTime DateOf(TDateTime dt);

// English month names, shared by the month calendar and the old-entries export (which
// takes the first three letters).
inline constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace quimb
