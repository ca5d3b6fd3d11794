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
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "text/date_time.h"

namespace quimb {

struct TEvents;

// The first minute after `now` with work for the minute's tick: today's next alarm, else
// the turn of the day (the tray's picture, the change of month). As minute keys.
std::int64_t NextMinuteWithWork(const TEvents* today, TDateTime now);

class Clock;

// Tells when the local zone may have changed, and nothing else: the zone file itself (a
// link the tools that set the zone replace whole, or a copy written in place) and the file
// a link names (replaced when the zone's rules are updated). Its folder, where writes of
// every kind happen all day, is watched only while the zone file is missing, for its
// return, and only its name there counts.
class ZoneWatch {
  public:
    explicit ZoneWatch(std::string path);
    ~ZoneWatch();
    ZoneWatch(const ZoneWatch&) = delete;
    ZoneWatch& operator=(const ZoneWatch&) = delete;

    // Readable when something was seen; -1 where the system cannot watch files.
    int Fd() const { return fd_; }
    // Reads what was seen; true when it may be a new zone (then the watch is armed again
    // on what the path now names).
    bool Take();

  private:
    void Arm();

    std::string path_, folder_, name_;
    int fd_ = -1, file_ = -1, target_ = -1, folderWatch_ = -1;
};

class MinuteWatch {
  public:
    static constexpr const char* kZoneFile = "/etc/localtime";
    // `due` runs on the watch's thread; the clock is asked there as well. `zoneFile` is
    // where the system's zone is set.
    MinuteWatch(const Clock& clock, std::function<void()> due, std::string zoneFile = kZoneFile);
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
    // clock.
    int wakeFd_ = -1, sleepFd_ = -1, clockSetFd_ = -1;
    std::string zoneFile_;
    std::unique_ptr<ZoneWatch> zone_;
    std::thread thread_;
};

}  // namespace quimb
