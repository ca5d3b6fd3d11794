/*
 * Runs work on a thread of its own, kept off the caller's CPU where others are allowed, or
 * directly in the constructor when no thread can be made.
 */
#include "files/side_thread.h"

#include <utility>

namespace quimb {

namespace {

void* RunWork(void* work) {
    (*static_cast<std::function<void()>*>(work))();
    return nullptr;
}

}  // namespace

SideThread::SideThread(std::function<void()> work)
    : work_(std::make_unique<std::function<void()>>(std::move(work))) {
    pthread_attr_t attr;
    if (::pthread_attr_init(&attr) != 0) {
        (*work_)();
        return;
    }
    const int cpu = ::sched_getcpu();
    bool keptOff = false;
    if (::sched_getaffinity(0, sizeof allowed_, &allowed_) == 0 && cpu >= 0 && cpu < CPU_SETSIZE &&
        CPU_ISSET(cpu, &allowed_) && CPU_COUNT(&allowed_) > 1) {
        // With CPUs 0 to 3 allowed and the caller on 2, the thread gets 0, 1 and 3.
        cpu_set_t others = allowed_;
        CPU_CLR(cpu, &others);
        keptOff = ::pthread_attr_setaffinity_np(&attr, sizeof others, &others) == 0;
    }
    // The thread holds a bare pointer to the function, which lives on the heap so that moving the
    // SideThread does not move it.
    running_ = ::pthread_create(&thread_, &attr, RunWork, work_.get()) == 0;
    ::pthread_attr_destroy(&attr);
    if (!running_ && keptOff) {
        // The CPUs may have changed under us: a thread anywhere is still better than none.
        keptOff = false;
        running_ = ::pthread_create(&thread_, nullptr, RunWork, work_.get()) == 0;
    }
    if (!keptOff)
        CPU_ZERO(&allowed_);  // nothing to give back
    if (!running_)
        (*work_)();
}

SideThread& SideThread::operator=(SideThread&& other) noexcept {
    if (this != &other) {
        // Replacing work_ first would free the function under the running thread.
        Join();
        work_ = std::move(other.work_);
        thread_ = other.thread_;
        running_ = std::exchange(other.running_, false);
        allowed_ = other.allowed_;
    }
    return *this;
}

void SideThread::Join() {
    if (!running_)
        return;
    // The caller is about to sleep, so the thread may now use its CPU too.
    if (CPU_COUNT(&allowed_) > 0)
        ::pthread_setaffinity_np(thread_, sizeof allowed_, &allowed_);
    ::pthread_join(thread_, nullptr);
    running_ = false;
}

}  // namespace quimb
