#include "diary/entry_pool.h"

#include <atomic>
#include <new>
#include <thread>

#include "files/huge_block.h"

namespace quimb {

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer sees every entry on its own only when each has its own allocation.
void* EntryPool::Take() {
    return ::operator new(kSlot);
}
void EntryPool::Give(void* slot) noexcept {
    ::operator delete(slot);
}
std::size_t EntryPool::BytesInUse() {
    return 0;  // counted by the heap
}
#else
namespace {

struct FreeSlot {
    FreeSlot* next;
};

// A small diary never pays for a huge page: the first block is an ordinary one.
constexpr std::size_t kFirstBlock = 64 * 1024;

class Pool {
  public:
    void* Take() {
        Lock lock(busy_);
        if (FreeSlot* slot = free_) {
            free_ = slot->next;
            ++taken_;
            return slot;
        }
        if (end_ - next_ < std::ptrdiff_t(EntryPool::kSlot)) {
            // Blocks are never given back: the diary's entries are released and made again
            // at every reload, into the same room.
            const bool first = !next_;
            next_ = first ? static_cast<char*>(::operator new(kFirstBlock)) : NewHugeBlock();
            end_ = next_ + (first ? kFirstBlock : kHugeBlock);
        }
        void* slot = next_;
        next_ += EntryPool::kSlot;
        ++taken_;
        return slot;
    }

    std::size_t Taken() {
        Lock lock(busy_);
        return taken_;
    }

    void Give(void* slot) noexcept {
        Lock lock(busy_);
        --taken_;
        auto* freed = static_cast<FreeSlot*>(slot);
        freed->next = free_;
        free_ = freed;
    }

  private:
    // Taken for a few instructions, by the window's thread and a reading thread at most.
    struct Lock {
        explicit Lock(std::atomic_flag& flag) : flag_(flag) {
            while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
        }
        ~Lock() { flag_.clear(std::memory_order_release); }
        std::atomic_flag& flag_;
    };

    std::atomic_flag busy_;
    std::size_t taken_ = 0;
    FreeSlot* free_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

Pool& ThePool() {
    static Pool* pool = new Pool;  // never destroyed: entries may outlive static objects
    return *pool;
}

}  // namespace

void* EntryPool::Take() {
    return ThePool().Take();
}

void EntryPool::Give(void* slot) noexcept {
    if (slot)
        ThePool().Give(slot);
}

std::size_t EntryPool::BytesInUse() {
    return ThePool().Taken() * kSlot;
}
#endif

}  // namespace quimb
