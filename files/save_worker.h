// Saves run beside the window: their bytes are made where the data live, and a worker
// thread writes and syncs them, one batch after another, so that a slow disk never holds
// the window up and two saves of one file never overlap.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "files/guarded_file.h"

namespace quimb {

// One save of one file, its bytes already made; run on the worker. While it is queued or
// running nothing else may touch the GuardedFile it writes through.
struct SaveJob {
    std::filesystem::path file;
    std::function<SaveOutcome()> run;
};

class SaveWorker {
  public:
    SaveWorker() = default;
    // Every queued save is written before the worker goes: none is ever dropped.
    ~SaveWorker();
    SaveWorker(const SaveWorker&) = delete;
    SaveWorker& operator=(const SaveWorker&) = delete;

    // Queues the saves of one batch; they run in order, after every earlier batch.
    void Post(std::vector<SaveJob> batch);
    // Blocks until every posted batch is written.
    void Wait();
    // Whether a batch is queued or running.
    bool Busy() const;
    // The outcomes of the batches written since the last call, oldest first.
    std::vector<std::vector<SaveOutcome>> TakeFinished();

    // Called on the worker's thread after each batch (e.g. to post a note to the window's
    // thread); set it before the first Post.
    std::function<void()> Finished;

  private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<SaveJob>> queue_;
    bool running_ = false;  // a batch taken from the queue and not yet finished
    bool stopping_ = false;
    std::vector<std::vector<SaveOutcome>> finished_;
    std::thread thread_;  // started at the first save
};

}  // namespace quimb
