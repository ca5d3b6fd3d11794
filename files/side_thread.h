// A thread that works beside the window's thread (reading the font configuration, the
// diary, the notes) while the window goes on.
#pragma once

#include <pthread.h>
#include <sched.h>

#include <functional>
#include <memory>

namespace quimb {

// It begins on another CPU than the thread that starts it, where there is one, and stays
// off that CPU until it is joined: some schedulers put a new thread on its parent's CPU,
// where it would take turns with the window's thread while another CPU idles. Joining gives
// it every CPU back first, so that it can have the CPU of the thread that waits for it.
class SideThread {
  public:
    SideThread() = default;
    // Runs `work` on the new thread; without a thread to spare, here and now.
    explicit SideThread(std::function<void()> work);
    SideThread(SideThread&& other) noexcept { *this = std::move(other); }
    SideThread& operator=(SideThread&& other) noexcept;
    ~SideThread() { Join(); }

    // Whether a thread runs that Join would wait for.
    bool Joinable() const { return running_; }
    void Join();

  private:
    std::unique_ptr<std::function<void()>> work_;  // the thread's, until it ends
    pthread_t thread_{};
    bool running_ = false;
    cpu_set_t allowed_{};  // the starter's CPUs, given back at Join
};

}  // namespace quimb
