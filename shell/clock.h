// The one place the program reads the time of day, so that tests can set it.
#pragma once

#include <QDateTime>
#include <cstdint>

#include "text/date_time.h"

namespace quimb {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual TDateTime Now() const = 0;
    // The present minute as MinuteKeyOf counts it, and the milliseconds from now to the
    // start of the given minute; both may be asked from any thread.
    virtual std::int64_t MinuteKey() const;
    virtual std::int64_t MsUntilMinute(std::int64_t minuteKey) const;
};

// The system's local time (faketime moves it as well).
class SystemClock : public Clock {
  public:
    TDateTime Now() const override;
    // From the C library alone: the minute watch asks them where the toolkit is not needed.
    std::int64_t MinuteKey() const override;
    std::int64_t MsUntilMinute(std::int64_t minuteKey) const override;
};

// Minutes from the start of the calendar to the moment's minute, in local time.
std::int64_t MinuteKeyOf(TDateTime moment);

TDateTime ToDateTime(const QDateTime& moment);
QDateTime ToQDateTime(TDateTime moment);

}  // namespace quimb
