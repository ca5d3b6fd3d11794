/*
 * Hashes a byte stream in blocks of 32 bytes, each spread over four lanes. Add completes a block
 * left over from the call before, hashes whole blocks straight from the input and keeps the rest,
 * so the cuts between calls leave no trace. Value folds lanes, length and rest together in locals,
 * which lets adding go on afterwards.
 */
#include "files/content_hash.h"

#include <algorithm>
#include <cstring>

namespace quimb {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;

// r must be 1 to 63; with 0 the right shift would be by 64, which is undefined.
std::uint64_t Rotl(std::uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}

std::uint64_t Word(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
    return Rotl(lane + word * kPrime2, 31) * kPrime1;
}

std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime1;
    return h ^ (h >> 32);
}

}  // namespace

void ContentHash::Block(const unsigned char* block) {
    for (int i = 0; i < 4; ++i) lanes_[i] = Round(lanes_[i], Word(block + 8 * i));
}

void ContentHash::Add(std::string_view bytes) {
    auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    total_ += n;
    if (pendingSize_ > 0) {
        // With 20 bytes pending and 40 new, 12 complete the block and 28 become pending.
        const std::size_t take = std::min(n, sizeof pending_ - pendingSize_);
        std::memcpy(pending_ + pendingSize_, p, take);
        pendingSize_ += take;
        p += take;
        n -= take;
        if (pendingSize_ < sizeof pending_)
            return;
        Block(pending_);
        pendingSize_ = 0;
    }
    for (; n >= sizeof pending_; p += sizeof pending_, n -= sizeof pending_) Block(p);
    std::memcpy(pending_, p, n);
    pendingSize_ = n;
}

std::uint64_t ContentHash::Value() const {
    std::uint64_t h = total_ * kPrime1;
    for (int i = 0; i < 4; ++i) h = Rotl(h ^ Mix(lanes_[i]), 27) * kPrime2;
    for (std::size_t i = 0; i < pendingSize_; ++i) h = Rotl(h ^ (pending_[i] * kPrime1), 11) * kPrime2;
    return Mix(h);
}

}  // namespace quimb
