/*
 * Keeps a page's lines as one text plus a list of end offsets, and changes them by editing the
 * text and shifting the offsets behind the edit. Changes get their block from Own, which first
 * copies a block that another page still holds, so copies keep their old lines. Growth passes
 * through EndAfter before the text is touched, so offsets stay within 32 bits and a refused change
 * leaves the lines as they were.
 */
#include "notes/page_lines.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace quimb {

PageLines::PageLines(std::initializer_list<std::string_view> lines) {
    // The bytes are totalled first so that text and offsets each get their room once.
    std::size_t bytes = 0;
    for (std::string_view line : lines) bytes += line.size();
    reserve(lines.size(), bytes);
    for (std::string_view line : lines) push_back(line);
}

PageLines::PageLines(const std::vector<std::string>& lines) {
    std::size_t bytes = 0;
    for (const std::string& line : lines) bytes += line.size();
    reserve(lines.size(), bytes);
    for (const std::string& line : lines) push_back(line);
}

// Creates the block on first use and copies it while it is shared. A reference or view taken from
// the block before this call may belong to the old one.
PageLines::Block& PageLines::Own() {
    if (!block_) {
        block_ = std::make_shared<Block>();
    } else if (block_.use_count() > 1) {
        block_ = std::make_shared<Block>(*block_);
    } else {
        // The last other holder may have let go on another thread just now: what it
        // read comes before what is written here.
        std::atomic_thread_fence(std::memory_order_acquire);
    }
    return *block_;
}

std::uint32_t PageLines::EndAfter(const Block& block, std::size_t bytes) {
    // Offsets of four bytes keep the cost of a line low; no page comes near 4 GiB.
    if (bytes > std::numeric_limits<std::uint32_t>::max() - block.text.size())
        throw std::length_error("a notes page over 4 GiB");
    return std::uint32_t(block.text.size() + bytes);
}

void PageLines::push_back(std::string_view line) {
    Block& b = Own();
    // Taken before the append, so a throw changes nothing. The lines "a", "" and "b" give the text
    // "ab" with ends 1, 1, 2.
    const std::uint32_t end = EndAfter(b, line.size());
    b.text.append(line);
    b.ends.push_back(end);
}

// Line i must exist; there is no check.
void PageLines::replace(std::size_t i, std::string_view line) {
    Block& b = Own();
    const std::uint32_t start = i == 0 ? 0 : b.ends[i - 1];
    const std::uint32_t oldLength = b.ends[i] - start;
    // Only the limit check matters here, so the result is dropped; a shorter line cannot pass it.
    if (line.size() > oldLength)
        EndAfter(b, line.size() - oldLength);
    b.text.replace(start, oldLength, line);
    // Unsigned arithmetic wraps, so the shift works either way.
    const std::uint32_t shift = std::uint32_t(line.size()) - oldLength;
    for (std::size_t k = i; k < b.ends.size(); ++k) b.ends[k] += shift;
}

void PageLines::assign(std::size_t count, std::string_view line) {
    clear();
    reserve(count, count * line.size());
    for (std::size_t k = 0; k < count; ++k) push_back(line);
}

void PageLines::insert(std::size_t at, const PageLines& lines) {
    if (lines.empty())
        return;
    // Held before the change, in case `lines` shares this block.
    const std::shared_ptr<const Block> from = lines.block_;
    Block& b = Own();
    const std::uint32_t start = at == 0 ? 0 : b.ends[at - 1];
    const std::uint32_t added = EndAfter(b, from->text.size()) - std::uint32_t(b.text.size());
    b.text.insert(start, from->text);
    // The old lines behind the gap move by the inserted bytes. This must come before the new ends
    // are put in, or those would be shifted too.
    for (std::size_t k = at; k < b.ends.size(); ++k) b.ends[k] += added;
    b.ends.insert(b.ends.begin() + std::ptrdiff_t(at), from->ends.begin(), from->ends.end());
    // The copied ends count from the start of their own text, so they are moved to where it now
    // begins.
    for (std::size_t k = at; k < at + from->ends.size(); ++k) b.ends[k] += start;
}

void PageLines::clear() {
    if (block_ && block_.use_count() > 1) {
        block_.reset();  // the others keep their lines; nothing to copy
        return;
    }
    if (block_) {
        // Kept with its room, for lines gathered again.
        Block& b = Own();
        b.text.clear();
        b.ends.clear();
    }
}

void PageLines::reserve(std::size_t lines, std::size_t bytes) {
    Block& b = Own();
    b.text.reserve(bytes);
    b.ends.reserve(lines);
}

void PageLines::shrink_to_fit() {
    if (!block_)
        return;
    Block& b = Own();
    b.text.shrink_to_fit();
    b.ends.shrink_to_fit();
}

PageLines PageLines::Unshared() const {
    PageLines copy;
    if (block_)
        copy.block_ = std::make_shared<Block>(Block{std::string(block_->text), block_->ends});
    return copy;
}

std::vector<std::string> PageLines::ToVector() const {
    return std::vector<std::string>(begin(), end());
}

bool operator==(const PageLines& a, const PageLines& b) {
    if (a.block_ == b.block_)
        return true;
    // An empty page may have no block at all, so the ends are looked at only when there are lines.
    return a.size() == b.size() && a.Bytes() == b.Bytes() &&
           (a.empty() || a.block_->ends == b.block_->ends);
}

bool operator==(const PageLines& a, const std::vector<std::string>& b) {
    // The sizes are compared first, as std::equal reads as many elements of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::ostream& operator<<(std::ostream& out, const PageLines& lines) {
    out << '{';
    for (std::size_t i = 0; i < lines.size(); ++i) out << (i ? ", \"" : "\"") << lines[i] << '"';
    return out << '}';
}

}  // namespace quimb
