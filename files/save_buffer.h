// The bytes of a large file on their way to the disk, gathered in blocks of 2 MB that ask
// for huge pages: a fresh 50 MB buffer would otherwise be faulted in 4 KB at a time, which
// costs more than making the bytes.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "files/huge_block.h"

namespace quimb {

class SaveBuffer {
  public:
    SaveBuffer() = default;
    ~SaveBuffer();
    SaveBuffer(const SaveBuffer&) = delete;
    SaveBuffer& operator=(const SaveBuffer&) = delete;

    // Throws std::bad_alloc when no memory is left.
    void Append(std::string_view bytes);
    std::size_t size() const { return size_; }
    // The bytes in order, one view per block.
    template <typename F>
    void ForEachPiece(F&& take) const {
        for (std::size_t i = 0; i < blocks_.size(); ++i)
            take(std::string_view(blocks_[i], i + 1 < blocks_.size() ? kBlock : lastUsed_));
    }

    static constexpr std::size_t kBlock = kHugeBlock;

  private:
    std::vector<char*> blocks_;
    std::size_t lastUsed_ = 0;  // bytes used in the last block
    std::size_t size_ = 0;
};

}  // namespace quimb
