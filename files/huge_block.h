// Memory in blocks of 2 MB aligned to their size and asked for as huge pages: large data
// made at once (a save's bytes, a read diary's entries) are then faulted in a few times
// instead of once every 4 KB, which on a machine that backs fresh memory lazily costs more
// than the work done on the data.
#pragma once

#include <cstddef>

namespace quimb {

inline constexpr std::size_t kHugeBlock = std::size_t(2) << 20;

// Throws std::bad_alloc. Where huge pages are off the block is made of small pages.
char* NewHugeBlock();
void FreeHugeBlock(char* block) noexcept;

}  // namespace quimb
