// Where the diary's entries live: a diary holds up to hundreds of thousands of small
// entries made at once when it is read, so they are cut from large blocks that ask for
// huge pages instead of being taken from the heap one by one. A freed entry's room is
// used again by the next; the blocks stay for the program's life.
#pragma once

#include <cstddef>

namespace quimb {

class EntryPool {
  public:
    // Room for one object of at most kSlot bytes, from any thread.
    static void* Take();
    static void Give(void* slot) noexcept;
    // The room of the entries there are now (not of the blocks they are cut from): the
    // heap's own count leaves the pool out.
    static std::size_t BytesInUse();

    static constexpr std::size_t kSlot = 72;
};

}  // namespace quimb
