#include "shell/clock.h"

#include <cmath>

namespace quimb {

TDateTime SystemClock::Now() const {
    return ToDateTime(QDateTime::currentDateTime());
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
