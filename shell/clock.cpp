/*
 * Converts between Qt date-times, TDateTime and whole-minute keys, and measures the wait until a
 * given minute. The base clock derives both minute answers from Now(), so overriding Now() alone
 * is enough, while the system clock asks the C library.
 */
#include "shell/clock.h"

#include <cmath>
#include <ctime>

namespace quimb {

TDateTime SystemClock::Now() const {
    return ToDateTime(QDateTime::currentDateTime());
}

std::int64_t Clock::MinuteKey() const {
    return MinuteKeyOf(Now());
}

std::int64_t Clock::MsUntilMinute(std::int64_t minuteKey) const {
    // Both terms are milliseconds from the calendar's start, as TDateTime counts days; the result
    // is negative once the minute has begun.
    return std::llround(double(minuteKey) * 60000.0 - Now() * 86400000.0);
}

std::int64_t SystemClock::MinuteKey() const {
    tzset();  // a new zone of the system is taken, as the toolkit does
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return MinuteKeyOf(EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                       EncodeTime(local.tm_hour, local.tm_min));
}

std::int64_t SystemClock::MsUntilMinute(std::int64_t minuteKey) const {
    tzset();
    const DateParts date = DecodeDate(TDateTime(minuteKey / (24 * 60)));
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    // A remainder of 570 minutes gives hour 9 and minute 30.
    local.tm_hour = int(minuteKey % (24 * 60) / 60);
    local.tm_min = int(minuteKey % 60);
    local.tm_isdst = -1;  // a minute skipped by summer time becomes the one after the gap
    const std::time_t start = mktime(&local);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Dropping the part below a millisecond rounds the wait up: 10 s less 250.9 ms gives 9750.
    return std::int64_t(start - now.tv_sec) * 1000 - now.tv_nsec / 1000000;
}

std::int64_t MinuteKeyOf(TDateTime moment) {
    const TimeParts t = DecodeTime(moment);
    // Seconds are dropped, so 09:30:00 and 09:30:59 share a key.
    return std::int64_t(DateOf(moment)) * 24 * 60 + t.hour * 60 + t.minute;
}

TDateTime ToDateTime(const QDateTime& moment) {
    const QDate d = moment.date();
    const QTime t = moment.time();
    return EncodeDate(d.year(), d.month(), d.day()) +
           EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

QDateTime ToQDateTime(TDateTime moment) {
    const DateParts d = DecodeDate(moment);
    const TimeParts t = DecodeTime(moment);
    return QDateTime(QDate(d.year, d.month, d.day), QTime(t.hour, t.minute, t.second, t.msec));
}

}  // namespace quimb
