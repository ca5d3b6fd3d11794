#include "diary/entry_pool.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>
#include <thread>

#include "files/huge_block.h"

namespace quimb {

namespace {

// Taken for a few instructions, by the window's thread and a reading thread at most.
struct Lock {
    explicit Lock(std::atomic_flag& flag) : flag_(flag) {
        while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Lock() { flag_.clear(std::memory_order_release); }
    std::atomic_flag& flag_;
};

[[noreturn]] void NotOurs(const void* slot) noexcept {
    std::fprintf(stderr, "EntryPool: %p is no entry's slot\n", slot);
    std::abort();
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
std::atomic<std::atomic<std::uintptr_t>*> EntryPool::pages_[EntryPool::kTableSize];

namespace {
// Before the entry: its number (and room to keep the entry aligned as the heap's own).
constexpr std::size_t kHead = alignof(std::max_align_t);
// Numbers released wait behind this many others before they are used again.
constexpr std::size_t kQuarantine = 4096;
}  // namespace

class EntryPool::Impl {
  public:
    std::uint32_t Take(std::size_t size, void*& slot) {
        char* block = static_cast<char*>(::operator new(kHead + size));
        std::uint32_t number;
        {
            Lock lock(busy_);
            if (freed_.size() > kQuarantine) {
                number = freed_.front();
                freed_.pop_front();
            } else {
                if (next_ == 0) {
                    ::operator delete(block);
                    throw std::bad_alloc();  // every number in use
                }
                number = next_++;
            }
            auto& page = EntryPool::pages_[number >> EntryPool::kShift];
            if (!page.load(std::memory_order_relaxed))
                page.store(new std::atomic<std::uintptr_t>[EntryPool::kPlaceMask + 1](),
                           std::memory_order_release);
        }
        std::memcpy(block, &number, sizeof number);
        slot = block + kHead;
        EntryPool::pages_[number >> EntryPool::kShift]
            .load(std::memory_order_acquire)[number & EntryPool::kPlaceMask]
            .store(reinterpret_cast<std::uintptr_t>(slot) ^ EntryPool::kHidden,
                   std::memory_order_release);
        return number;
    }

    void Give(std::uint32_t number) noexcept {
        // The address stays in the table: a stale link leads to the released block, which
        // the sanitizer then reports.
        char* block = static_cast<char*>(EntryPool::At(number)) - kHead;
        ::operator delete(block);
        Lock lock(busy_);
        freed_.push_back(number);
    }

  private:
    std::atomic_flag busy_;
    std::uint32_t next_ = 1;
    std::deque<std::uint32_t> freed_;
};

std::uint32_t EntryPool::NumberOf(const void* slot) noexcept {
    std::uint32_t number;
    std::memcpy(&number, static_cast<const char*>(slot) - kHead, sizeof number);
    if (At(number) != slot)
        NotOurs(slot);
    return number;
}

std::size_t EntryPool::BytesInUse() {
    return 0;  // counted by the heap
}
#else
std::atomic<std::uintptr_t> EntryPool::blocks_[EntryPool::kTableSize];

namespace {
// A small diary never pays for a huge page: the first block is an ordinary one.
constexpr std::size_t kFirstBlock = 64 * 1024;

std::size_t BlockSize(std::uint32_t block) {
    return block == 1 ? kFirstBlock : kHugeBlock;
}
}  // namespace

class EntryPool::Impl {
  public:
    std::uint32_t Take(void*& slot) {
        Lock lock(busy_);
        std::uint32_t number = free_;
        if (number) {
            slot = EntryPool::At(number);
            std::memcpy(&free_, slot, sizeof free_);  // a free slot begins with the next's number
        } else {
            if (cut_ == slotsInBlock_) {
                // Blocks are never given back: the diary's entries are released and made
                // again at every reload, into the same room.
                const std::uint32_t block = blocks_.load(std::memory_order_relaxed) + 1;
                if (block == EntryPool::kTableSize)
                    throw std::bad_alloc();
                char* room =
                    block == 1 ? static_cast<char*>(::operator new(kFirstBlock)) : NewHugeBlock();
                EntryPool::blocks_[block].store(reinterpret_cast<std::uintptr_t>(room),
                                                std::memory_order_release);
                blocks_.store(block, std::memory_order_release);
                slotsInBlock_ = std::uint32_t(BlockSize(block) / EntryPool::kSlot);
                cut_ = 0;
            }
            number = blocks_.load(std::memory_order_relaxed) << EntryPool::kShift | cut_++;
            slot = EntryPool::At(number);
        }
        ++taken_;
        return number;
    }

    void Give(std::uint32_t number) noexcept {
        void* slot = EntryPool::At(number);
        Lock lock(busy_);
        --taken_;
        std::memcpy(slot, &free_, sizeof free_);
        free_ = number;
    }

    std::uint32_t NumberOf(const void* slot) const noexcept {
        const auto address = reinterpret_cast<std::uintptr_t>(slot);
        // The newest block first: most entries looked up were just made.
        for (std::uint32_t block = blocks_.load(std::memory_order_acquire); block; --block) {
            const std::uintptr_t offset =
                address - EntryPool::blocks_[block].load(std::memory_order_relaxed);
            if (offset < BlockSize(block)) {
                if (offset % EntryPool::kSlot)
                    break;
                return block << EntryPool::kShift | std::uint32_t(offset / EntryPool::kSlot);
            }
        }
        NotOurs(slot);
    }

    std::size_t Taken() {
        Lock lock(busy_);
        return taken_;
    }

  private:
    std::atomic_flag busy_;
    std::size_t taken_ = 0;
    std::uint32_t free_ = 0;                    // the first free slot's number
    std::atomic<std::uint32_t> blocks_ = 0;     // blocks made: 1 .. blocks_ in the table
    std::uint32_t cut_ = 0, slotsInBlock_ = 0;  // slots cut from the newest block, of
};

#endif

EntryPool::Impl& EntryPool::ThePool() {
    static Impl* pool = new Impl;  // never destroyed: entries may outlive static objects
    return *pool;
}

#if defined(__SANITIZE_ADDRESS__)
std::uint32_t EntryPool::Take(std::size_t size, void*& slot) {
    return ThePool().Take(size, slot);
}
#else
std::uint32_t EntryPool::Take(std::size_t size, void*& slot) {
    if (size > kSlot)
        throw std::bad_alloc();
    return ThePool().Take(slot);
}

std::uint32_t EntryPool::NumberOf(const void* slot) noexcept {
    return ThePool().NumberOf(slot);
}

std::size_t EntryPool::BytesInUse() {
    return ThePool().Taken() * kSlot;
}
#endif

void EntryPool::Give(std::uint32_t number) noexcept {
    if (number)
        ThePool().Give(number);
}

}  // namespace quimb
