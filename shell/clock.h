// The one place the program reads the time of day, so that tests can set it.
#pragma once

#include <QDateTime>

#include "text/date_time.h"

namespace quimb {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual TDateTime Now() const = 0;
};

// The system's local time (faketime moves it as well).
class SystemClock : public Clock {
  public:
    TDateTime Now() const override;
};

TDateTime ToDateTime(const QDateTime& moment);
QDateTime ToQDateTime(TDateTime moment);

}  // namespace quimb
