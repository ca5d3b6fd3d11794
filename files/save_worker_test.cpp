/*
 * Drives a SaveWorker with jobs that touch no file but add their name to a log, so the log shows
 * what ran and in which order. A promise serves as a gate that holds the first job back until the
 * test has looked at the waiting worker.
 */
#include "files/save_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace quimb {
namespace {

// A job that records its name in `log` once `gate` opens, and succeeds.
SaveJob Job(std::string name, std::vector<std::string>& log, std::shared_future<void> gate = {}) {
    // The log is held by reference and has no lock: it must outlive the worker, and may be read
    // only after Wait or the worker's end.
    return {name, [name, &log, gate] {
                if (gate.valid())
                    gate.wait();
                log.push_back(name);
                SaveOutcome outcome;
                outcome.file = name;
                return outcome;
            }};
}

TEST(SaveWorker, WritesBatchesInOrderOffTheCallersThreadAndReportsEach) {
    std::vector<std::string> log;
    std::promise<void> open;
    std::atomic<int> notes{0};
    SaveWorker worker;
    worker.Finished = [&] { ++notes; };
    // The gate keeps the first job from ending, so the checks below do not depend on timing.
    worker.Post({Job("DIARY.DAT", log, open.get_future().share()), Job("NOTES.DAT", log)});
    worker.Post({Job("DIARY.DAT", log)});
    // The caller is not held while the first save waits.
    EXPECT_TRUE(worker.Busy());
    EXPECT_TRUE(worker.TakeFinished().empty());
    open.set_value();
    worker.Wait();
    EXPECT_FALSE(worker.Busy());
    EXPECT_EQ(log, (std::vector<std::string>{"DIARY.DAT", "NOTES.DAT", "DIARY.DAT"}));
    const auto finished = worker.TakeFinished();
    ASSERT_EQ(finished.size(), 2u);
    ASSERT_EQ(finished[0].size(), 2u);
    EXPECT_EQ(finished[0][1].file, "NOTES.DAT");
    EXPECT_TRUE(finished[1][0].Saved());
    EXPECT_TRUE(worker.TakeFinished().empty());  // taken once
    // The note of the last batch may come just after Wait returns.
    while (notes < 2) std::this_thread::yield();
}

TEST(SaveWorker, GoingAwayWritesWhatIsStillQueued) {
    std::vector<std::string> log;
    std::promise<void> open;
    {
        SaveWorker worker;
        worker.Post({Job("A", log, open.get_future().share())});
        worker.Post({Job("B", log)});
        // Both batches are posted by now; the destructor at the closing brace must run them before
        // it joins the thread.
        open.set_value();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
}

TEST(SaveWorker, ASaveThatThrowsIsAFailureOfItsFileAndTheNextStillRuns) {
    std::vector<std::string> log;
    SaveWorker worker;
    // The throwing job comes first in its batch, so the log shows whether the second one still
    // runs.
    worker.Post({{"NOTES.DAT", []() -> SaveOutcome { throw std::bad_alloc(); }}, Job("B", log)});
    worker.Wait();
    const auto finished = worker.TakeFinished();
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_EQ(finished[0].size(), 2u);
    EXPECT_EQ(finished[0][0].file, "NOTES.DAT");
    EXPECT_FALSE(finished[0][0].Saved());
    EXPECT_TRUE(finished[0][0].OnlyInMemory());
    EXPECT_EQ(log, std::vector<std::string>{"B"});
}

}  // namespace
}  // namespace quimb
