// The link from a day to its first entry and from an entry to the next. It owns the
// entry it leads to as a std::unique_ptr would, and reads like one, but holds the entry's
// number in the EntryPool (4 bytes) instead of its address (8): at 100,000 entries of a
// line each, those 4 bytes are a twentieth of the diary's memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "diary/entry_pool.h"

namespace quimb {

struct TEvents;

class EntryLink {
  public:
    EntryLink() = default;
    EntryLink(std::nullptr_t) {}
    EntryLink(EntryLink&& other) noexcept { Own(other); }
    EntryLink& operator=(EntryLink&& other) noexcept {
        Own(other);
        return *this;
    }
    EntryLink& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }
    EntryLink(const EntryLink&) = delete;
    EntryLink& operator=(const EntryLink&) = delete;
    ~EntryLink() { reset(); }

    // A new blank entry.
    static EntryLink Make();

    TEvents* get() const noexcept {
        auto* entry = static_cast<TEvents*>(EntryPool::At(number_));
#if defined(__SANITIZE_ADDRESS__)
        if (entry != seen_)
            Mismatch();
#endif
        return entry;
    }
    TEvents* operator->() const noexcept {
        return get();
    }
    TEvents& operator*() const noexcept {
        return *get();
    }
    explicit operator bool() const noexcept {
        return number_ != 0;
    }
    friend bool operator==(const EntryLink& link, std::nullptr_t) noexcept {
        return link.number_ == 0;
    }

    // The entry is the caller's now; the link becomes empty.
    TEvents* release() noexcept {
        TEvents* entry = get();
        number_ = 0;
#if defined(__SANITIZE_ADDRESS__)
        seen_ = nullptr;
#endif
        return entry;
    }
    // Releases the entry (and all after it) and takes `entry` instead: one that new
    // TEvents made or another link released.
    void reset(TEvents* entry = nullptr) noexcept {
        Set(entry ? EntryPool::NumberOf(entry) : 0, entry);
    }

  private:
    // Like std::unique_ptr: the link changes first, then the old entry goes, so that a
    // link into the released chain is never left behind (nor a self-move release).
    void Own(EntryLink& other) noexcept {
        if (&other == this)
            return;
        const std::uint32_t number = other.number_;
        other.number_ = 0;
#if defined(__SANITIZE_ADDRESS__)
        TEvents* entry = other.seen_;
        other.seen_ = nullptr;
#else
        TEvents* entry = nullptr;
#endif
        Set(number, entry);
    }
    void Set(std::uint32_t number, [[maybe_unused]] TEvents* entry) noexcept {
        const std::uint32_t old = number_;
        number_ = number;
#if defined(__SANITIZE_ADDRESS__)
        seen_ = entry;
#endif
        if (old)
            Free(old);
    }
    static void Free(std::uint32_t number) noexcept;
#if defined(__SANITIZE_ADDRESS__)
    [[noreturn]] void Mismatch() const noexcept;
#endif

    std::uint32_t number_ = 0;
#if defined(__SANITIZE_ADDRESS__)
    // The entry's address beside its number: the sanitizer build checks that both agree,
    // and its leak checker follows the chain through it.
    TEvents* seen_ = nullptr;
#endif
};

}  // namespace quimb
