#include "text/save_buffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace quimb {

namespace {

// A block aligned to its size, so that the kernel can give it one huge page.
char* NewBlock() {
    constexpr std::size_t size = SaveBuffer::kBlock;
    void* raw =
        ::mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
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

}  // namespace

SaveBuffer::~SaveBuffer() {
    for (char* block : blocks_) ::munmap(block, kBlock);
}

void SaveBuffer::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        if (blocks_.empty() || lastUsed_ == kBlock) {
            blocks_.reserve(blocks_.size() + 1);
            blocks_.push_back(NewBlock());
            lastUsed_ = 0;
        }
        const std::size_t n = std::min(bytes.size(), kBlock - lastUsed_);
        std::memcpy(blocks_.back() + lastUsed_, bytes.data(), n);
        lastUsed_ += n;
        size_ += n;
        bytes.remove_prefix(n);
    }
}

}  // namespace quimb
