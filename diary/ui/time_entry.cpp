/*
 * Applies one key at a time to an hhmm number and keeps no state, so the returned time and fresh
 * flag must go in with the next key.
 */
#include "diary/ui/time_entry.h"

#include "text/text_helpers.h"

namespace quimb {

namespace {

int Minutes(int t) {
    return t % 100 + t / 100 * 60;
}
std::uint16_t FromMinutes(int m) {
    return std::uint16_t(m / 60 * 100 + m % 60);
}

}  // namespace

std::uint16_t QuarterUp(std::uint16_t t) {
    // Without this, 2345 would step to 2400.
    if (t >= 2345)
        return t;
    // Typed minutes past 59 carry over: 1275 is 795 minutes and steps to 1330.
    return FromMinutes(Minutes(t) / 15 * 15 + 15);
}

std::uint16_t QuarterDown(std::uint16_t t) {
    // Below 15 the subtraction would go negative and wrap in the unsigned result.
    if (t < 15)
        return 0;
    return FromMinutes(Minutes(t) / 15 * 15 - 15);
}

TimeKeyResult TimeColumnKey(std::uint16_t time, bool fresh, char key) {
    switch (key) {
        case '\b':
            // Drops the last digit: 930 becomes 93.
            return {true, std::uint16_t(fresh ? 0 : time / 10), fresh};
        case ' ':
        case '+':
            return {true, QuarterUp(time), true};
        case '-':
            return {true, QuarterDown(time), true};
        default:
            break;
    }
    if (key >= '0' && key <= '9') {
        // In int: a time read from a damaged file can be up to 9999, and ten times that
        // does not fit the field.
        int t = fresh ? 0 : time;
        t = t * 10 + (key - '0');
        // Typing 9, 3, 0 gives 930; a further 5 makes 9305, which resets to 0.
        if (t >= 2400)
            t = 0;
        return {true, std::uint16_t(t), false};
    }
    return {false, time, fresh};
}

std::string TimeText(std::uint16_t time) {
    if (time == 0)
        return {};
    return TwoDigitText(time / 100u) + ":" + TwoDigitText(time % 100u);
}

}  // namespace quimb
