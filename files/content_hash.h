// A 64-bit hash of a stream of bytes that does not depend on how the stream is cut into
// pieces: a file read in 64 KB pieces and the same bytes written in others hash alike.
// It tells whether a file another program wrote holds exactly what we read or wrote; not
// for security.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quimb {

class ContentHash {
  public:
    void Add(std::string_view bytes);
    // The hash of everything added so far (more may be added after).
    std::uint64_t Value() const;

  private:
    void Block(const unsigned char* block);

    // Four lanes over blocks of 32 bytes, so the multiplications of a block overlap.
    std::uint64_t lanes_[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full,
                               0x165667B19E3779F9ull, 0x85EBCA77C2B2AE63ull};
    unsigned char pending_[32];
    std::size_t pendingSize_ = 0;
    std::uint64_t total_ = 0;
};

}  // namespace quimb
