// The text of a diary entry. Most entries are one short line, so the text lives in
// the entry itself up to kInlineBytes bytes and only a longer one takes a heap
// block of its own: a diary of 60-byte lines then costs one allocation per entry
// instead of two, and about 1.3 bytes of memory per byte of file instead of 2.1.
// It reads like a std::string_view and takes assignment from any text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace quimb {

class EntryText {
  public:
    // With the entry's other fields, the entry fills 68 bytes: one slot of the EntryPool.
    // A 60-byte line of DIARY.DAT holds 54 bytes of text: those still stay inline.
    static constexpr std::size_t kInlineBytes = 55;

    EntryText() = default;
    EntryText(std::string_view text) { Set(text); }
    EntryText(const EntryText& other) { Set(other); }
    EntryText(EntryText&& other) noexcept;  // leaves other empty
    EntryText& operator=(const EntryText& other);
    EntryText& operator=(EntryText&& other) noexcept;
    EntryText& operator=(std::string_view text);
    ~EntryText() { Release(); }

    std::size_t size() const { return OnHeap() ? HeapSize() : tag_; }
    bool empty() const { return size() == 0; }
    const char* data() const { return OnHeap() ? HeapData() : bytes_; }
    char back() const { return data()[size() - 1]; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }
    operator std::string_view() const { return {data(), size()}; }
    explicit operator std::string() const { return std::string(data(), size()); }

    void assign(std::string_view text) { *this = text; }
    void clear() { Set({}); }
    // Keeps the first `length` bytes (all when there are fewer).
    void erase(std::size_t length);
    std::size_t find(char c, std::size_t from = 0) const {
        return std::string_view(*this).find(c, from);
    }
    std::size_t find_last_not_of(char c) const {
        return std::string_view(*this).find_last_not_of(c);
    }

    friend bool operator==(const EntryText& a, const EntryText& b) {
        return std::string_view(a) == std::string_view(b);
    }
    friend bool operator==(const EntryText& a, std::string_view b) {
        return std::string_view(a) == b;
    }
    friend std::string operator+(std::string a, const EntryText& b) {
        return a.append(b.data(), b.size());
    }

  private:
    static constexpr std::uint8_t kOnHeap = 0xFF;
    static_assert(kInlineBytes >= sizeof(char*) + sizeof(std::size_t) && kInlineBytes < kOnHeap);
    bool OnHeap() const { return tag_ == kOnHeap; }
    // On the heap, bytes_ holds the block's address and then the size.
    char* HeapData() const;
    std::size_t HeapSize() const;
    void Set(std::string_view text);
    void Release();
    // Moves other's text here (nothing of ours is left to release); other becomes empty.
    void Take(EntryText& other);

    char bytes_[kInlineBytes];
    std::uint8_t tag_ = 0;  // the size when it is inline, else kOnHeap
};

std::ostream& operator<<(std::ostream& out, const EntryText& text);

}  // namespace quimb
