/*
 * Cuts bytes into lines in one forward pass without copying: each line is a view into the caller's
 * bytes, which must outlive it. Next takes the nearer of two remembered positions, one per kind of
 * line end, and steps past it. An empty line comes out as an empty view.
 */
#include "files/line_scanner.h"

#include <algorithm>
#include <cstring>

namespace quimb {

namespace {

std::size_t FindFrom(std::string_view bytes, std::size_t from, char c) {
    const void* hit = std::memchr(bytes.data() + from, c, bytes.size() - from);
    return hit ? std::size_t(static_cast<const char*>(hit) - bytes.data()) : std::string_view::npos;
}

}  // namespace

LineScanner::LineScanner(std::string_view bytes)
    : bytes_(bytes), nextCr_(FindFrom(bytes, 0, '\r')), nextLf_(FindFrom(bytes, 0, '\n')) {}

std::size_t LineScanner::Find(char c, std::size_t& cache) const {
    // npos is kept: a kind not found ahead cannot turn up later.
    if (cache != std::string_view::npos && cache < pos_)
        cache = FindFrom(bytes_, pos_, c);
    return cache;
}

bool LineScanner::Next(std::string_view& line, bool& ended) {
    if (pos_ >= bytes_.size())
        return false;
    const std::size_t end = std::min(Find('\r', nextCr_), Find('\n', nextLf_));
    endedOnCr_ = false;
    if (end == std::string_view::npos) {
        line = bytes_.substr(pos_);
        pos_ = bytes_.size();
        ended = false;
        return true;
    }
    line = bytes_.substr(pos_, end - pos_);
    pos_ = end + 1;
    // In "a\r\nb" the CR at 1 moves pos_ to 2; the LF there is skipped, so the next line starts at
    // 3.
    if (bytes_[end] == '\r') {
        if (pos_ == bytes_.size())
            endedOnCr_ = true;
        else if (bytes_[pos_] == '\n')
            ++pos_;
    }
    ended = true;
    return true;
}

}  // namespace quimb
