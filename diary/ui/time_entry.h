// Setting an entry's time from the keyboard: digits, quarter-hour steps and
// backspace, as the time column of the day grid takes them. Times are
// hours * 100 + minutes; the digits are not checked as a clock (12:75 can be typed).
#pragma once

#include <cstdint>
#include <string>

namespace quimb {

// The next quarter hour: 0 -> 00:15, 09:20 -> 09:30; from 23:45 on the time stays.
std::uint16_t QuarterUp(std::uint16_t time);
// The quarter hour below: 09:30 -> 09:15, 09:20 -> 09:00, anything under 00:15 -> 0.
std::uint16_t QuarterDown(std::uint16_t time);

// One key typed in the time column. fresh (TimeEntryFresh) says whether the next
// digit starts a new time.
struct TimeKeyResult {
    bool consumed = false;  // the key belongs to the time column
    std::uint16_t time = 0;
    bool fresh = false;
};
TimeKeyResult TimeColumnKey(std::uint16_t time, bool fresh, char key);

// "" for 0, otherwise hh:mm (930 -> "09:30").
std::string TimeText(std::uint16_t time);

}  // namespace quimb
