/*
 * Copies appended bytes into huge blocks, which the buffer owns and frees.
 */
#include "files/save_buffer.h"

#include <cstring>

namespace quimb {

SaveBuffer::~SaveBuffer() {
    for (char* block : blocks_) FreeHugeBlock(block);
}

void SaveBuffer::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        if (blocks_.empty() || lastUsed_ == kBlock) {
            // Room in the list comes first: if push_back threw after the block was made, nothing
            // would free it.
            blocks_.reserve(blocks_.size() + 1);
            blocks_.push_back(NewHugeBlock());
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
