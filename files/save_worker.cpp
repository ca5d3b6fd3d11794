/*
 * Writes batches of saves one after another on a single thread, which the first Post starts. The
 * mutex guards the queue, the flags and the outcomes; Run takes a batch, works through it unlocked
 * and leaves its outcomes for TakeFinished.
 */
#include "files/save_worker.h"

#include <cerrno>
#include <exception>
#include <utility>

namespace quimb {

SaveWorker::~SaveWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void SaveWorker::Post(std::vector<SaveJob> batch) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(batch));
        if (!thread_.joinable())
            thread_ = std::thread([this] { Run(); });
    }
    // Run and Wait sleep on the same condition, so waking just one could wake the wrong one.
    changed_.notify_all();
}

void SaveWorker::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !running_; });
}

bool SaveWorker::Busy() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty() || running_;
}

std::vector<std::vector<SaveOutcome>> SaveWorker::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void SaveWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;  // stopping, and everything is written
        std::vector<SaveJob> batch = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so Wait and Busy never see an empty queue while its
        // last batch is unwritten.
        running_ = true;
        lock.unlock();
        std::vector<SaveOutcome> outcomes;
        for (SaveJob& job : batch) {
            try {
                outcomes.push_back(job.run());
            } catch (const std::exception&) {
                // Only memory can run out here; the file was not replaced.
                SaveOutcome failed;
                failed.file = job.file;
                failed.error = {ENOMEM, "write"};
                failed.after = StampOf(job.file);
                outcomes.push_back(std::move(failed));
            }
        }
        lock.lock();
        finished_.push_back(std::move(outcomes));
        running_ = false;
        changed_.notify_all();
        if (Finished) {
            // Called unlocked, so that the callback may itself call Post or TakeFinished without a
            // deadlock.
            lock.unlock();
            Finished();
            lock.lock();
        }
    }
}

}  // namespace quimb
