// Where the diary's entries live: a diary holds up to hundreds of thousands of small
// entries made at once when it is read, so they are cut from large blocks that ask for
// huge pages instead of being taken from the heap one by one. A freed entry's room is
// used again by the next; the blocks stay for the program's life.
//
// Each slot has a number, so that an entry can name the next one in 4 bytes instead of
// an 8-byte address (EntryLink): the slot's block in the high bits, its place in the
// block in the low ones. 0 is no slot. Numbers turn into addresses without a lock, on
// any thread: the table of blocks only grows, and a block stays where it is.
//
// The sanitizer build takes every entry from the heap on its own, so that the address
// sanitizer sees each one (use after release, leaks), and numbers them in a table of its
// own; a number there is used again only after many others, so that a stale link still
// leads to the released entry rather than to a new one.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace quimb {

class EntryPool {
  public:
    // Room for one object of at most kSlot bytes (any size in the sanitizer build), from
    // any thread; its number is never 0.
    static std::uint32_t Take(std::size_t size, void*& slot);
    static void* Take(std::size_t size) {
        void* slot;
        Take(size, slot);
        return slot;
    }
    static void Give(std::uint32_t number) noexcept;
    static void Give(void* slot) noexcept {
        if (slot)
            Give(NumberOf(slot));
    }
    // The slot of a number Take gave; nullptr for 0.
    static void* At(std::uint32_t number) noexcept;
    // The number of a slot Take gave (the program stops on any other address).
    static std::uint32_t NumberOf(const void* slot) noexcept;
    // The room of the entries there are now (not of the blocks they are cut from): the
    // heap's own count leaves the pool out.
    static std::size_t BytesInUse();

    static constexpr std::size_t kSlot = 68;

  private:
    static constexpr unsigned kShift = 15;  // 2 MB / 68 bytes: 30,840 slots in a block
    static constexpr std::uint32_t kPlaceMask = (std::uint32_t(1) << kShift) - 1;
    static constexpr std::size_t kTableSize = std::size_t(1) << (32 - kShift);
    class Impl;
    static Impl& ThePool();
#if defined(__SANITIZE_ADDRESS__)
    // Pages of addresses by number, each kept so that the leak checker does not take it
    // for a reference to the entry (the entries reach each other only by number).
    static std::atomic<std::atomic<std::uintptr_t>*> pages_[kTableSize];
    static constexpr std::uintptr_t kHidden = ~std::uintptr_t(0);
#else
    // The blocks by number; [0] stays 0, so that the number 0 gives nullptr.
    static std::atomic<std::uintptr_t> blocks_[kTableSize];
#endif
};

#if defined(__SANITIZE_ADDRESS__)
inline void* EntryPool::At(std::uint32_t number) noexcept {
    if (!number)
        return nullptr;
    const std::atomic<std::uintptr_t>* page =
        pages_[number >> kShift].load(std::memory_order_acquire);
    return reinterpret_cast<void*>(page[number & kPlaceMask].load(std::memory_order_acquire) ^
                                   kHidden);
}
#else
inline void* EntryPool::At(std::uint32_t number) noexcept {
    return reinterpret_cast<void*>(blocks_[number >> kShift].load(std::memory_order_acquire) +
                                   (number & kPlaceMask) * kSlot);
}
#endif

}  // namespace quimb
