// The line format of DiaryOld.txt, also used by the schedule window's copy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quimb {

// "" for none, "Alarm", "Done", "Canned"; a value above 3 (only a damaged file
// brings one) gives its number, so the export keeps it.
std::string EventTypeName(std::uint8_t type);
// Empty for 0, else "hh:mm".
std::string EventTimeText(std::uint16_t time);
// "05 Mar 2025<TAB>09:30<TAB>Alarm<TAB>Dentist", without a line end.
std::string FormatOldEntry(int day, int month, int year, std::uint16_t time, std::uint8_t type,
                           std::string_view text);

}  // namespace quimb
