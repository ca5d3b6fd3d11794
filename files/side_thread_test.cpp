#include "files/side_thread.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace quimb {
namespace {

int AllowedCpus() {
    cpu_set_t set;
    return ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// Where the starter may use several CPUs the thread is kept off one of them while it works,
// and has them all again once the starter waits for it: the work below ends only when its
// CPUs are given back, and says so.
TEST(SideThread, StartsOffTheStartersCpuAndHasEveryCpuOnceJoined) {
    const int cpus = AllowedCpus();
    if (cpus < 2)
        GTEST_SKIP() << "one CPU: nothing to keep off";
    std::atomic<int> atStart{0};
    std::atomic<bool> givenBack{false};
    SideThread thread([&] {
        atStart = AllowedCpus();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            if (AllowedCpus() == cpus) {
                givenBack = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    ASSERT_TRUE(thread.Joinable());
    while (atStart == 0) std::this_thread::yield();
    thread.Join();
    EXPECT_FALSE(thread.Joinable());
    EXPECT_EQ(atStart, cpus - 1);
    EXPECT_TRUE(givenBack);
}

// A moved thread is joined by its new owner; assigning over a running one waits for it.
TEST(SideThread, MovedAndReplacedThreadsAreJoined) {
    std::atomic<int> firstDone{0}, secondDone{0};
    auto work = [](std::atomic<int>& done) {
        return [&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++done;
        };
    };
    SideThread first(work(firstDone));
    SideThread second(std::move(first));
    EXPECT_FALSE(first.Joinable());
    second = SideThread(work(secondDone));  // the first work is waited for here
    EXPECT_EQ(firstDone, 1);
    second.Join();
    EXPECT_EQ(secondDone, 1);
    SideThread none;
    EXPECT_FALSE(none.Joinable());
    none.Join();  // nothing to wait for
}

}  // namespace
}  // namespace quimb
