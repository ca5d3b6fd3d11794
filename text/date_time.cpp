/*
 * Converts between calendar fields and a day count held in a double, leaving the calendar rules to
 * std::chrono. Encoding checks the fields and then measures from the epoch; decoding takes the
 * floor as the day and the rest as the time. No state is kept between calls.
 */
#include "text/date_time.h"

#include <chrono>
#include <cmath>

namespace quimb {

namespace {

using namespace std::chrono;

constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};

// Floor, not a cast alone, so that a time before the epoch stays on its own day: -0.25 is 18:00 of
// day -1, where truncation would give day 0.
long long WholeDays(TDateTime dt) { return static_cast<long long>(std::floor(dt)); }

}  // namespace

bool IsLeapYear(int y) { return year{y}.is_leap(); }

int DaysInMonth(int y, int m) {
    if (m < 1 || m > 12) return 0;
    return int(unsigned((year{y} / month(unsigned(m)) / last).day()));
}

bool IsValidDate(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

bool IsValidTime(int h, int m, int s, int ms) {
    return h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60 && ms >= 0 && ms < 1000;
}

TDateTime EncodeDate(int y, int m, int d) {
    if (!IsValidDate(y, m, d)) return 0;
    const sys_days sd{year{y} / month(unsigned(m)) / day(unsigned(d))};
    return double((sd - kEpoch).count());
}

TDateTime EncodeTime(int h, int m, int s, int ms) {
    if (!IsValidTime(h, m, s, ms)) return 0;
    return double(((h * 60 + m) * 60 + s) * 1000 + ms) / 86400000.0;
}

DateParts DecodeDate(TDateTime dt) {
    const year_month_day ymd{kEpoch + days{WholeDays(dt)}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

TimeParts DecodeTime(TDateTime dt) {
    // Round to the millisecond so that 09:30 encoded and decoded stays 09:30:00.000.
    long long ms = std::llround((dt - std::floor(dt)) * 86400000.0);
    // The last half millisecond before midnight rounds up to 86400000, which would decode as hour
    // 24.
    if (ms >= 86400000) ms = 86400000 - 1;
    return {int(ms / 3600000), int(ms / 60000 % 60), int(ms / 1000 % 60), int(ms % 1000)};
}

int DayOfWeek(TDateTime dt) {
    const weekday wd{kEpoch + days{WholeDays(dt)}};
    // c_encoding gives 0 for Sunday, so the epoch, a Saturday, gives 6 + 1 = 7.
    return int(wd.c_encoding()) + 1;
}

TDateTime DateOf(TDateTime dt) { return std::floor(dt); }

}  // namespace quimb
