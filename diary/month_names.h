// English month names, shared by the month calendar and the old-entries export
// (which takes the first three letters). Header only, so any folder can use it.
#pragma once

#include <array>
#include <string_view>

namespace quimb {

inline constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace quimb
