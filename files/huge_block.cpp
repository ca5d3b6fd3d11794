#include "files/huge_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace quimb {

char* NewHugeBlock() {
    constexpr std::size_t size = kHugeBlock;
    void* raw =
        ::mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    // Aligned to its size, so that the kernel can give it one huge page.
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + size - 1) & ~std::uintptr_t(size - 1);
    if (aligned > start)
        ::munmap(raw, aligned - start);
    if (const std::uintptr_t tail = start + 2 * size - (aligned + size))
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    auto* block = reinterpret_cast<char*>(aligned);
    // Refused where huge pages are off: small pages then, nothing else changes.
    ::madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void FreeHugeBlock(char* block) noexcept {
    ::munmap(block, kHugeBlock);
}

}  // namespace quimb
