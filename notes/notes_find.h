// Find next in the notes: the selected category's page from FindStart on, then the
// names and pages of the categories after it in tree order, without wrapping. Only
// "a" to "z" fold to capitals. Also the history of the texts searched for.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notes/notes.h"

namespace quimb {

struct NotesHit {
    Category* Node = nullptr;
    bool ByName = false;  // found in the category's name: its page opens at the start
    long Caret = 0;       // 0-based, CR LF counted as two: where the text found begins
};

// The category after `node` in depth-first order, or null at the end of the tree.
Category* NextInTreeOrder(Category* node);

// The selected page must have been stored first (that sets notes.FindStart). With
// nothing selected the search begins at the root, its name included.
std::optional<NotesHit> FindInNotes(const Notes& notes, std::string_view text);

// The texts searched for: newest first, twenty at most, in memory only.
class FindHistory {
  public:
    static constexpr std::size_t kMaxEntries = 20;
    // A text typed (not chosen from the list) goes on top unless it is already the
    // first entry; a text further down the list is added again. True when added.
    bool Searched(const std::string& text, bool chosenFromList);
    const std::vector<std::string>& Entries() const { return entries_; }

  private:
    std::vector<std::string> entries_;
};

}  // namespace quimb
