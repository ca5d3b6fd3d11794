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

// FindInNotes beside the window. A large book takes longer than a frame to search, so
// the search is taken in three steps: the constructor copies what it looks at (names, and
// the pages shared, a pointer each) on the thread that owns the notes; Run searches the
// copy on any thread; Hit, back on the owner's thread, gives the place found.
class NotesSearch {
  public:
    NotesSearch(const Notes& notes, std::string_view text);
    void Run();
    // The hit of Run. When the book changed where it matters meanwhile (the category
    // found is gone, or its name or page changed), the search is made again here.
    std::optional<NotesHit> Hit(const Notes& notes) const;

  private:
    struct Stop {
        Category* node;
        std::string name;
        PageLines lines;
        bool hasPage;
    };
    std::string text_;
    long start_ = 1;         // in the first stop's page
    bool firstByName_ = false;  // the first stop is the root with nothing selected
    std::vector<Stop> stops_;
    std::optional<std::size_t> stop_;  // where Run found the text
    NotesHit hit_;
};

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
