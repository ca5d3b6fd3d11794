// Find next in the diary: the entries from the day after the one shown to the end of
// the diary's window, then from the window's start. Only "a" to "z" fold to capitals.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "diary/diary.h"

namespace quimb {

struct DiaryHit {
    std::uint16_t Year = 0, Month = 0, Day = 0;
    std::uint16_t Row = 0;  // grid row of the entry found
};

// The shown day must be stored into the diary first. Because the next search again
// begins on the day after the one shown, each press reaches at most one entry a day.
std::optional<DiaryHit> FindInDiary(Diary& diary, TDateTime selectedDate, std::string_view text);

}  // namespace quimb
