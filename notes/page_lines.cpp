#include "notes/page_lines.h"

#include <algorithm>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace quimb {

PageLines::PageLines(std::initializer_list<std::string_view> lines) {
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

std::uint32_t PageLines::EndAfter(std::size_t bytes) const {
    // Offsets of four bytes keep the cost of a line low; no page comes near 4 GiB.
    if (bytes > std::numeric_limits<std::uint32_t>::max() - text_.size())
        throw std::length_error("a notes page over 4 GiB");
    return std::uint32_t(text_.size() + bytes);
}

void PageLines::push_back(std::string_view line) {
    const std::uint32_t end = EndAfter(line.size());
    text_.append(line);
    ends_.push_back(end);
}

void PageLines::replace(std::size_t i, std::string_view line) {
    const std::uint32_t start = i == 0 ? 0 : ends_[i - 1];
    const std::uint32_t oldLength = ends_[i] - start;
    if (line.size() > oldLength)
        EndAfter(line.size() - oldLength);
    text_.replace(start, oldLength, line);
    // Unsigned arithmetic wraps, so the shift works either way.
    const std::uint32_t shift = std::uint32_t(line.size()) - oldLength;
    for (std::size_t k = i; k < ends_.size(); ++k) ends_[k] += shift;
}

void PageLines::assign(std::size_t count, std::string_view line) {
    clear();
    reserve(count, count * line.size());
    for (std::size_t k = 0; k < count; ++k) push_back(line);
}

void PageLines::insert(std::size_t at, const PageLines& lines) {
    if (lines.empty())
        return;
    const std::uint32_t start = at == 0 ? 0 : ends_[at - 1];
    const std::uint32_t added = EndAfter(lines.text_.size()) - std::uint32_t(text_.size());
    text_.insert(start, lines.text_);
    for (std::size_t k = at; k < ends_.size(); ++k) ends_[k] += added;
    ends_.insert(ends_.begin() + std::ptrdiff_t(at), lines.ends_.begin(), lines.ends_.end());
    for (std::size_t k = at; k < at + lines.size(); ++k) ends_[k] += start;
}

void PageLines::clear() {
    text_.clear();
    ends_.clear();
}

void PageLines::reserve(std::size_t lines, std::size_t bytes) {
    text_.reserve(bytes);
    ends_.reserve(lines);
}

void PageLines::shrink_to_fit() {
    text_.shrink_to_fit();
    ends_.shrink_to_fit();
}

std::vector<std::string> PageLines::ToVector() const {
    return std::vector<std::string>(begin(), end());
}

bool operator==(const PageLines& a, const std::vector<std::string>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::ostream& operator<<(std::ostream& out, const PageLines& lines) {
    out << '{';
    for (std::size_t i = 0; i < lines.size(); ++i) out << (i ? ", \"" : "\"") << lines[i] << '"';
    return out << '}';
}

}  // namespace quimb
