#include "notes/notes_find.h"

#include <algorithm>

#include "text/text_helpers.h"

namespace quimb {

namespace {

// A page's text as the caret counts it: every line followed by CR LF.
void PageText(const TNotePage& page, std::string& out) {
    out.clear();
    out.reserve(page.Lines.Bytes().size() + 2 * page.Lines.size());
    for (std::string_view line : page.Lines) {
        out += line;
        out += "\r\n";
    }
}

}  // namespace

Category* NextInTreeOrder(Category* node) {
    if (node == nullptr)
        return nullptr;
    if (node->ChildCount() > 0)
        return node->Child(0);
    for (Category* at = node; at->Parent() != nullptr; at = at->Parent()) {
        Category* parent = at->Parent();
        if (at->Row() + 1 < parent->ChildCount())
            return parent->Child(at->Row() + 1);
    }
    return nullptr;
}

std::optional<NotesHit> FindInNotes(const Notes& notes, std::string_view text) {
    if (text.empty() || notes.RootCategory() == nullptr)
        return std::nullopt;
    std::string pageText;  // one buffer for every page
    Category* node = notes.Selected();
    if (node != nullptr && node->Page) {
        PageText(*node->Page, pageText);
        const int at = PosNoCase(int(std::max(1L, notes.FindStart)), text, pageText);
        if (at > 0)
            return NotesHit{node, false, at - 1};
    }
    node = node == nullptr ? notes.RootCategory() : NextInTreeOrder(node);
    for (; node != nullptr; node = NextInTreeOrder(node)) {
        if (PosNoCase(1, text, node->Name()) > 0)
            return NotesHit{node, true, 0};
        if (node->Page) {
            PageText(*node->Page, pageText);
            const int at = PosNoCase(1, text, pageText);
            if (at > 0)
                return NotesHit{node, false, at - 1};
        }
    }
    return std::nullopt;
}

bool FindHistory::Searched(const std::string& text, bool chosenFromList) {
    if (text.empty() || chosenFromList || (!entries_.empty() && entries_.front() == text))
        return false;
    if (entries_.size() == kMaxEntries)
        entries_.pop_back();
    entries_.insert(entries_.begin(), text);
    return true;
}

}  // namespace quimb
