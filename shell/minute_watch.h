// Hidden in the tray with nothing to do for hours, the program still has to be there at
// the minute of the next alarm, whatever the clock does meanwhile (set, moved to another
// zone, the machine asleep). Waking the window's thread once a minute for that costs about
// a millisecond a time on a desktop machine, nearly all of it in bringing the toolkit's
// pages back in; this watch sleeps on a thread of its own until the minute with work, and
// wakes early only when the clock or the zone is changed or at most every quarter hour.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "text/date_time.h"

namespace quimb {

struct TEvents;

// The first minute after `now` with work for the minute's tick: today's next alarm, else
// the turn of the day (the tray's picture, the change of month). As minute keys.
std::int64_t NextMinuteWithWork(const TEvents* today, TDateTime now);

class Clock;

class MinuteWatch {
  public:
    // `due` runs on the watch's thread; the clock is asked there as well.
    MinuteWatch(const Clock& clock, std::function<void()> due);
    ~MinuteWatch();
    MinuteWatch(const MinuteWatch&) = delete;
    MinuteWatch& operator=(const MinuteWatch&) = delete;

    // Calls `due` once, at the start of `minute` or as soon as the clock is past it, or
    // should the clock go back; then waits for the next Watch. The thread starts at the
    // first call; false if it cannot (then nothing watches).
    bool Watch(std::int64_t minute);
    // No call of `due` after this returns, until the next Watch.
    void Stop();
    // Looks at the clock now instead of when its sleep ends.
    void Poke();
    static constexpr std::int64_t kLongestSleepMs = 15 * 60 * 1000;
    bool Watching() const;

  private:
    bool Start();
    void Run();
    // Arms the sleep's timer, or the poll's timeout where there is no timer.
    int Sleep(std::int64_t ms);

    const Clock& clock_;
    std::function<void()> due_;
    mutable std::mutex mutex_;
    std::condition_variable calling_;  // Stop waits here for a call of `due` under way
    std::int64_t target_ = 0;
    std::int64_t generation_ = 0;  // each Watch and Stop begins a new one
    bool watching_ = false, calling_due_ = false, quit_ = false;
    // Poke, the sleep (a clock that counts the machine's sleep too), a change of the wall
    // clock, a change in /etc (where the zone is set).
    int wakeFd_ = -1, sleepFd_ = -1, clockSetFd_ = -1, zoneFd_ = -1;
    std::thread thread_;
};

}  // namespace quimb
