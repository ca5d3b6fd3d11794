#include "shell/minute_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <system_error>

#include "diary/diary.h"
#include "shell/clock.h"

namespace quimb {

std::int64_t NextMinuteWithWork(const TEvents* today, TDateTime now) {
    const TimeParts t = DecodeTime(now);
    const int current = t.hour * 100 + t.minute;
    const std::int64_t day = MinuteKeyOf(DateOf(now));
    std::int64_t next = day + 24 * 60;
    for (const TEvents* e = today; e; e = e->Next.get()) {
        // The tick fires an alarm whose time is the minute's hhmm; other times never match.
        if (e->EventType != etAlarm || e->Time <= current || e->Time % 100 > 59 || e->Time >= 2400)
            continue;
        next = std::min(next, day + e->Time / 100 * 60 + e->Time % 100);
    }
    return next;
}

namespace {

// Asks to be told when the wall clock is set: a timer far in the future that a set ends.
void ArmClockSet(int fd) {
    if (fd < 0)
        return;
    itimerspec never{};
    never.it_value.tv_sec = time_t(4102444800);  // 2100
    timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr);
}

constexpr std::uint32_t kChanged = IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

ZoneWatch::ZoneWatch(std::string path) : path_(std::move(path)) {
    const std::size_t slash = path_.rfind('/');
    folder_ = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    fd_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    Arm();
}

ZoneWatch::~ZoneWatch() {
    if (fd_ >= 0)
        close(fd_);
}

void ZoneWatch::Arm() {
    if (fd_ < 0)
        return;
    for (int* wd : {&file_, &target_, &folderWatch_}) {
        if (*wd >= 0)
            inotify_rm_watch(fd_, *wd);  // fails harmlessly for one the kernel already dropped
        *wd = -1;
    }
    // A replaced link takes IN_ATTRIB (its count of names falls), then IN_DELETE_SELF.
    file_ = inotify_add_watch(fd_, path_.c_str(), kChanged | IN_DONT_FOLLOW);
    // Through the link: the same watch again where the zone file is no link.
    if (file_ >= 0)
        target_ = inotify_add_watch(fd_, path_.c_str(), kChanged);
    else
        folderWatch_ = inotify_add_watch(fd_, folder_.c_str(), IN_CREATE | IN_MOVED_TO);
}

bool ZoneWatch::Take() {
    if (fd_ < 0)
        return false;
    bool changed = false;
    alignas(inotify_event) char events[4096];
    ssize_t n = 0;
    while ((n = read(fd_, events, sizeof events)) > 0)
        for (const char* at = events; at < events + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(at);
            // What the kernel says of watches dropped at the last arming is no change.
            if ((e->wd == file_ || e->wd == target_) && e->wd >= 0)
                changed = true;
            else if (e->wd == folderWatch_ && e->wd >= 0 && e->len > 0 && name_ == e->name)
                changed = true;
            at += sizeof(inotify_event) + e->len;
        }
    if (changed)
        Arm();
    return changed;
}

MinuteWatch::MinuteWatch(const Clock& clock, std::function<void()> due, std::string zoneFile)
    : clock_(clock), due_(std::move(due)), zoneFile_(std::move(zoneFile)) {}

MinuteWatch::~MinuteWatch() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
            watching_ = false;
        }
        Poke();
        thread_.join();
    }
    for (const int fd : {wakeFd_, sleepFd_, clockSetFd_})
        if (fd >= 0)
            close(fd);
}

bool MinuteWatch::Watch(std::int64_t minute) {
    if (!thread_.joinable() && !Start())
        return false;
    {
        std::lock_guard lock(mutex_);
        target_ = minute;
        watching_ = true;
        ++generation_;
    }
    Poke();
    return true;
}

bool MinuteWatch::Start() {
    if (wakeFd_ < 0)
        wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0)
        return false;
    // Without these the watch still works: by the poll's timeout, and at least every
    // kLongestSleepMs.
    if (sleepFd_ < 0)
        sleepFd_ = timerfd_create(CLOCK_BOOTTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    if (clockSetFd_ < 0) {
        clockSetFd_ = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
        ArmClockSet(clockSetFd_);
    }
    if (!zone_)
        zone_ = std::make_unique<ZoneWatch>(zoneFile_);
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void MinuteWatch::Stop() {
    std::unique_lock lock(mutex_);
    watching_ = false;
    ++generation_;
    calling_.wait(lock, [this] { return !calling_due_; });
}

bool MinuteWatch::Watching() const {
    std::lock_guard lock(mutex_);
    return watching_;
}

void MinuteWatch::Poke() {
    if (wakeFd_ < 0)
        return;
    const std::uint64_t one = 1;
    // A full counter already wakes the thread: nothing to add.
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

int MinuteWatch::Sleep(std::int64_t ms) {
    if (sleepFd_ < 0)
        return ms > 0 ? int(ms) : -1;
    itimerspec when{};
    when.it_value.tv_sec = time_t(ms / 1000);
    when.it_value.tv_nsec = long(ms % 1000) * 1000000;
    if (timerfd_settime(sleepFd_, 0, &when, nullptr) == 0)
        return -1;
    return int(ms);
}

void MinuteWatch::Run() {
    std::int64_t last = 0;  // the minute seen at the last look, to notice a clock set back
    std::int64_t lastGeneration = -1;
    for (;;) {
        int timeout = -1;
        {
            std::unique_lock lock(mutex_);
            if (quit_)
                return;
            if (watching_) {
                const std::int64_t generation = generation_, target = target_;
                lock.unlock();
                const std::int64_t minute = clock_.MinuteKey();
                const bool wentBack = generation == lastGeneration && minute < last;
                last = minute;
                lastGeneration = generation;
                const std::int64_t ms = clock_.MsUntilMinute(target);
                lock.lock();
                if (watching_ && generation == generation_ && (minute >= target || wentBack)) {
                    watching_ = false;
                    calling_due_ = true;
                    lock.unlock();
                    due_();
                    lock.lock();
                    calling_due_ = false;
                    calling_.notify_all();
                    continue;
                }
                if (watching_) {
                    // Just past the start of the minute. A start already past while the minute
                    // seen was before it (the two looks fell either side of a turn): soon again.
                    constexpr std::int64_t kPastTheTurn = 2, kAgainSoon = 20;
                    timeout =
                        Sleep(ms > 0 ? std::min(ms + kPastTheTurn, kLongestSleepMs) : kAgainSoon);
                }
            }
            if (timeout < 0 && !watching_)
                Sleep(0);  // disarmed: a stopped watch sleeps until it is given work
        }
        pollfd fds[] = {{wakeFd_, POLLIN, 0},
                        {sleepFd_, POLLIN, 0},
                        {clockSetFd_, POLLIN, 0},
                        {zone_->Fd(), POLLIN, 0}};
        // Something in the zone's folder that is not the zone: back to sleep unlooked.
        bool look = false;
        while (!look) {
            if (poll(fds, 4, timeout) <= 0)
                break;
            // What woke the thread is read away; the loop then looks at the clock again.
            for (int i = 0; i < 3; ++i)
                if (fds[i].revents) {
                    std::uint64_t count = 0;
                    while (read(fds[i].fd, &count, sizeof count) > 0) {
                    }
                    look = true;
                }
            if ((fds[3].revents & POLLIN) && zone_->Take())
                look = true;
        }
        // A set clock ends that timer's wait (its read fails): armed again for the next set.
        if (fds[2].revents & POLLIN)
            ArmClockSet(clockSetFd_);
    }
}

}  // namespace quimb
