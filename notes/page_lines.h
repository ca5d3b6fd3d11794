// A page's lines held as one block of bytes and the end of each line in it, so a
// book of many short lines costs a little more than its file instead of a string
// (and a heap block) per line. Lines come out as views into the block: a view
// lasts until the next change of the lines.
//
// Copies share the block until one of them changes (the changed one takes a copy of
// its own first), so that a save can hold the whole book's pages for a writer thread
// at the cost of a pointer per page while the window goes on changing them. A copy may
// be read and released on another thread; it is changed only on the thread that made it.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quimb {

class PageLines {
  public:
    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        std::string_view operator*() const { return (*lines_)[index_]; }
        std::string_view operator[](difference_type n) const {
            return (*lines_)[std::size_t(difference_type(index_) + n)];
        }
        const_iterator& operator++() { return ++index_, *this; }
        const_iterator operator++(int) { return {lines_, index_++}; }
        const_iterator& operator--() { return --index_, *this; }
        const_iterator operator--(int) { return {lines_, index_--}; }
        const_iterator& operator+=(difference_type n) {
            index_ = std::size_t(difference_type(index_) + n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return difference_type(a.index_) - difference_type(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.index_ <=> b.index_;
        }

      private:
        friend class PageLines;
        const_iterator(const PageLines* lines, std::size_t index) : lines_(lines), index_(index) {}
        const PageLines* lines_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    PageLines() = default;
    PageLines(std::initializer_list<std::string_view> lines);
    // Implicit, so that a list of lines (a test's, a table's) stands where a page's does.
    PageLines(const std::vector<std::string>& lines);

    std::size_t size() const { return block_ ? block_->ends.size() : 0; }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t i) const {
        const std::vector<std::uint32_t>& ends = block_->ends;
        const std::uint32_t start = i == 0 ? 0 : ends[i - 1];
        return std::string_view(block_->text).substr(start, ends[i] - start);
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // Every line's bytes one after another, nothing between them.
    std::string_view Bytes() const { return block_ ? std::string_view(block_->text) : ""; }

    void push_back(std::string_view line);
    // Line i becomes `line`; the lines after it move in the block.
    void replace(std::size_t i, std::string_view line);
    void assign(std::size_t count, std::string_view line);
    // The lines of `lines` before line `at` (at == size() appends them).
    void insert(std::size_t at, const PageLines& lines);
    void clear();
    void reserve(std::size_t lines, std::size_t bytes);
    // Drops the room that growing left over.
    void shrink_to_fit();
    // A copy of its own, sharing nothing, without the room that growing left over.
    PageLines Unshared() const;

    std::vector<std::string> ToVector() const;
    // Whether the two share one block: neither has changed since one was copied from the other.
    bool SharesBytesWith(const PageLines& other) const { return block_ && block_ == other.block_; }

    friend bool operator==(const PageLines& a, const PageLines& b);
    friend bool operator==(const PageLines& a, const std::vector<std::string>& b);

  private:
    struct Block {
        std::string text;
        std::vector<std::uint32_t> ends;  // ends[i]: where line i ends in text
    };
    // The block, unshared, for a change.
    Block& Own();
    // Past the last byte of a line, in the block.
    static std::uint32_t EndAfter(const Block& block, std::size_t bytes);

    std::shared_ptr<Block> block_;  // none while no line was ever added
};

// As a list of quoted lines, for the messages of failed tests.
std::ostream& operator<<(std::ostream& out, const PageLines& lines);

}  // namespace quimb
