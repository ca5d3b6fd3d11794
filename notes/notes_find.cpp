/*
 * Finds a text in a depth-first walk of the category tree, working on a copy so that the scan
 * needs no access to the live notes. The constructor lines up one stop per category, Run scans the
 * stops in order and keeps the first match, and Hit checks that match against the live tree.
 * FindInNotes does all three in a row, and Hit falls back on it when the match no longer holds.
 */
#include "notes/notes_find.h"

#include <algorithm>

#include "text/text_helpers.h"

namespace quimb {

namespace {

// A page's text as the caret counts it: every line followed by CR LF.
void PageText(const PageLines& lines, std::string& out) {
    out.clear();
    out.reserve(lines.Bytes().size() + 2 * lines.size());
    for (std::string_view line : lines) {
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
    // Climbs until an ancestor has a next sibling: in A{B{C},D}, C is B's last child, so the step
    // moves up to B and returns D.
    for (Category* at = node; at->Parent() != nullptr; at = at->Parent()) {
        Category* parent = at->Parent();
        if (at->Row() + 1 < parent->ChildCount())
            return parent->Child(at->Row() + 1);
    }
    return nullptr;
}

std::optional<NotesHit> FindInNotes(const Notes& notes, std::string_view text) {
    NotesSearch search(notes, text);
    search.Run();
    return search.Hit(notes);
}

NotesSearch::NotesSearch(const Notes& notes, std::string_view text) : text_(text) {
    // With no stops, Run finds nothing and Hit returns nullopt.
    if (text.empty() || notes.RootCategory() == nullptr)
        return;
    const auto take = [this](Category* node) {
        stops_.push_back({node, node->Name(), node->Page ? node->Page->Lines : PageLines(),
                          bool(node->Page)});
    };
    Category* node = notes.Selected();
    if (node != nullptr) {
        // The selected page from FindStart on; its name is not searched.
        start_ = std::max(1L, notes.FindStart);
        take(node);
        node = NextInTreeOrder(node);
    } else {
        firstByName_ = true;
        node = notes.RootCategory();
    }
    for (; node != nullptr; node = NextInTreeOrder(node)) take(node);
}

void NotesSearch::Run() {
    std::string pageText;  // one buffer for every page
    const bool selectedFirst = !firstByName_;
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        const Stop& stop = stops_[i];
        const bool selected = selectedFirst && i == 0;
        // The name goes before the page, so a category matching in both is reported by name.
        if (!selected && PosNoCase(1, text_, stop.name) > 0) {
            stop_ = i;
            hit_ = {stop.node, true, 0};
            return;
        }
        if (stop.hasPage) {
            PageText(stop.lines, pageText);
            const int at = PosNoCase(selected ? int(start_) : 1, text_, pageText);
            if (at > 0) {
                stop_ = i;
                // PosNoCase counts from 1, Caret from 0: "cd" in the lines "ab", "cd" is at 5,
                // giving caret 4.
                hit_ = {stop.node, false, at - 1};
                return;
            }
        }
    }
}

std::optional<NotesHit> NotesSearch::Hit(const Notes& notes) const {
    if (!stop_)
        return std::nullopt;
    const Stop& stop = stops_[*stop_];
    // The stored pointer is only compared, not followed, since its category may have been deleted
    // since the copy was made.
    for (Category* node = notes.RootCategory(); node != nullptr; node = NextInTreeOrder(node)) {
        if (node != stop.node)
            continue;
        // A hit in a page holds only while the page is the one searched.
        if (node->Name() == stop.name &&
            (hit_.ByName || (node->Page && node->Page->Lines.SharesBytesWith(stop.lines))))
            return hit_;
        break;
    }
    return FindInNotes(notes, text_);
}

bool FindHistory::Searched(const std::string& text, bool chosenFromList) {
    if (text.empty() || chosenFromList || (!entries_.empty() && entries_.front() == text))
        return false;
    // Dropping the oldest entry before the insert keeps the list within kMaxEntries.
    if (entries_.size() == kMaxEntries)
        entries_.pop_back();
    entries_.insert(entries_.begin(), text);
    return true;
}

}  // namespace quimb
