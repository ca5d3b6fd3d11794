/*
 * Keeps a text either inline in bytes_ or in a heap block whose address and size are packed into
 * those same bytes, with tag_ telling which. New contents go through Set, which copies, while
 * moves go through Take, which hands a block over.
 */
#include "diary/entry_text.h"

#include <cstring>
#include <ostream>

namespace quimb {

char* EntryText::HeapData() const {
    // bytes_ has no alignment for a pointer, so the address is copied out rather than read in
    // place.
    char* block;
    std::memcpy(&block, bytes_, sizeof block);
    return block;
}

std::size_t EntryText::HeapSize() const {
    std::size_t size;
    std::memcpy(&size, bytes_ + sizeof(char*), sizeof size);
    return size;
}

void EntryText::Release() {
    if (OnHeap())
        delete[] HeapData();
    tag_ = 0;
}

void EntryText::Set(std::string_view text) {
    if (text.size() <= kInlineBytes) {
        // The text may lie in our own bytes or block: copy it before releasing them.
        char copy[kInlineBytes];
        if (!text.empty())
            std::memcpy(copy, text.data(), text.size());
        Release();
        if (!text.empty())
            std::memcpy(bytes_, copy, text.size());
        tag_ = std::uint8_t(text.size());
        return;
    }
    // The new block is filled before the old one goes: text may point into the old one, and if new
    // throws, the old text is still whole.
    char* block = new char[text.size()];
    std::memcpy(block, text.data(), text.size());
    Release();
    const std::size_t size = text.size();
    std::memcpy(bytes_, &block, sizeof block);
    std::memcpy(bytes_ + sizeof block, &size, sizeof size);
    tag_ = kOnHeap;
}

void EntryText::Take(EntryText& other) {
    std::memcpy(bytes_, other.bytes_,
                other.OnHeap() ? sizeof(char*) + sizeof(std::size_t) : other.tag_);
    tag_ = other.tag_;
    other.tag_ = 0;  // a heap block is ours now
}

EntryText::EntryText(EntryText&& other) noexcept {
    Take(other);
}

EntryText& EntryText::operator=(const EntryText& other) {
    if (this != &other)
        Set(other);
    return *this;
}

EntryText& EntryText::operator=(EntryText&& other) noexcept {
    if (this != &other) {
        // Take overwrites bytes_ without freeing, so our block must go first.
        Release();
        Take(other);
    }
    return *this;
}

EntryText& EntryText::operator=(std::string_view text) {
    Set(text);
    return *this;
}

// Cutting 70 bytes to 60 only rewrites the stored size; cutting to 55 moves the text inline and
// frees the block.
void EntryText::erase(std::size_t length) {
    if (length >= size())
        return;
    if (!OnHeap())
        tag_ = std::uint8_t(length);
    else if (length > kInlineBytes)  // the block stays, a little larger than needed
        std::memcpy(bytes_ + sizeof(char*), &length, sizeof length);
    else
        Set(std::string_view(*this).substr(0, length));
}

std::ostream& operator<<(std::ostream& out, const EntryText& text) {
    return out << std::string_view(text);
}

}  // namespace quimb
