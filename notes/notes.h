// notes/: the notes book without its windows: category tree, pages and their table form,
// NOTES.DAT, find, and the table and text operations.
//
// The notes book without its windows: the category tree with its pages, the
// selection and the two positions that the page view and Find share, and the
// notes file. The tree view of the notes page is a view of this tree; it hears
// of every change through NotesObserver.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/guarded_file.h"
#include "files/save_worker.h"
#include "files/side_thread.h"
#include "notes/note_page.h"

namespace quimb {

class NotesReader;

// The file holds a category's level as one digit.
inline constexpr int kMaxCategoryLevel = 9;

class Category {
  public:
    const std::string& Name() const { return name_; }
    Category* Parent() const { return parent_; }
    int ChildCount() const { return int(children_.size()); }
    Category* Child(int i) const { return children_[std::size_t(i)].get(); }
    // Position among its siblings; 0 for the root.
    int Row() const;
    // 1 for the root.
    int Level() const;
    // Levels in the subtree that this category heads, itself counted.
    int Depth() const;
    bool IsSameOrAncestorOf(const Category* other) const;

    NotePageRef Page;    // absent until first shown or written
    int ImageIndex = 0;  // 0: shown as text, 1: shown as a table

  private:
    friend class Notes;
    friend class NotesReader;
    std::string name_;
    Category* parent_ = nullptr;
    std::vector<std::unique_ptr<Category>> children_;
};

// The tree view and the page views follow the model through these calls. Each
// "About" call comes before the change, its partner after it.
class NotesObserver {
  public:
    virtual ~NotesObserver() = default;
    virtual void TreeAboutToReset() {}
    virtual void TreeReset() {}
    virtual void CategoryAboutToBeAdded(Category* /*parent*/, int /*row*/) {}
    virtual void CategoryAdded(Category& /*category*/) {}
    virtual void CategoryAboutToBeRemoved(Category& /*category*/) {}
    virtual void CategoryRemoved() {}
    virtual void CategoryAboutToMove(Category& /*category*/, Category& /*newParent*/,
                                     int /*newRow*/) {}
    virtual void CategoryMoved(Category& /*category*/) {}
    // Siblings are about to be reordered (one level, or every level of the tree).
    virtual void TreeAboutToSort() {}
    virtual void TreeSorted() {}
    // Name or icon.
    virtual void CategoryChanged(Category& /*category*/) {}
    // The selection moves from `from` to `to` (either may be absent). The page
    // shown belongs in `from`'s page when it has one; `to`, when present, already
    // has a page, which is the one to show.
    virtual void NotesChange(Category* /*from*/, Category* /*to*/) {}
};

enum class DeleteResult { Deleted, IsRoot, HasChildren };

class Notes {
  public:
    Notes();
    ~Notes();
    Notes(const Notes&) = delete;
    Notes& operator=(const Notes&) = delete;

    // Where "NOTES.DAT" lives; empty means the working directory.
    std::filesystem::path DataFolder;
    std::filesystem::path NotesFile() const;
    // Not owned; may be null.
    NotesObserver* Observer = nullptr;
    // Sibling order by name, <0, 0, >0. Byte order until the desktop hands in its
    // locale-aware comparison.
    std::function<int(const std::string&, const std::string&)> CompareNames;

    // Shared by the page view and Find.
    long PendingCaret = 0;  // 0-based caret for the next page shown
    long FindStart = 0;     // 1-based start of Find next in the selected page

    Category* RootCategory() const { return root_.get(); }
    Category* Selected() const { return selected_; }
    // Stores the page left and shows the one entered (through the observer); the
    // category entered gets a page when it has none.
    void Select(Category* category);

    // A new last child of `parent` (of the root when parent is null; the root
    // itself when the tree is empty). Not sorted. Null when it would make a level
    // deeper than the file can hold.
    Category* AddCategory(Category* parent, std::string_view name);
    // Never the root, never one with sub-categories. A selected category hands the
    // selection to its next sibling, else its previous one, else its parent.
    DeleteResult DeleteCategory(Category& category);
    // `category` becomes the last child of `target`, and the new siblings are
    // sorted. Refused (false) onto itself or a descendant, or when the tree would
    // get deeper than the file can hold.
    bool MoveCategory(Category& category, Category& target);
    // Whether MoveCategory would take that move (a drag shows the answer while it
    // is held over a category).
    bool CanMoveCategory(const Category& category, const Category& target) const;
    // Sets the name and sorts its siblings; renaming the root sorts every level.
    void Rename(Category& category, std::string_view name);
    void SetIcon(Category& category, int imageIndex);
    void SortChildren(Category& parent);
    void SortAllLevels();

    // Line breaks cannot stand in a name, and the byte 26 would end the file.
    static std::string CleanName(std::string_view name);

    // The notes file.
    // False when an existing file could not be read whole (it is then never replaced).
    bool LoadNotes();
    void ReloadNotes();  // LoadNotes; the selection change shows the root's page
    // LoadNotes on a thread of its own, so that a start need not wait for a large book.
    // The tree is empty until FinishLoadingNotes, which waits for the reading and puts
    // its tree in place as LoadNotes does (returning what LoadNotes returns; true when
    // nothing was pending). Nothing may touch the notes or FileGuard in between.
    void StartLoadingNotes();
    bool LoadingNotes() const { return loading_ != nullptr; }
    // Called on the reading thread once the reading is done (FinishLoadingNotes then
    // waits no more); set it before StartLoadingNotes.
    std::function<void()> NotesRead;
    bool FinishLoadingNotes();
    // Atomic: the old file stays whole on any failure; the outcome says what became of
    // the data (see GuardedFile).
    SaveOutcome SaveNotes();
    // SaveNotes in two steps: the bytes are made now, the job writes them (on any thread,
    // while nothing else touches FileGuard).
    SaveJob SaveNotesJob();
    // The rules that keep NOTES.DAT safe between loads and saves.
    GuardedFile FileGuard;
    void FreeNotes();
    // Every category in the file's order (depth first) with its level, each given an
    // empty page first if it has none.
    void ForEachRecord(const std::function<void(const Category&, int level)>& take);
    // The whole file's bytes, as SaveNotes writes them.
    std::string NotesBytes();
    // Replaces the tree by the one the bytes hold; the default tree when they
    // hold no record. Nothing is selected afterwards.
    void ReadNotes(std::string_view bytes);
    // Replaces the tree by the one built when nothing was read.
    void BuildDefaultTree();
    // The default tree's names in the language of the windows, as Windows-1250 bytes; set
    // by the window side (the names as they stand without it). Called on any thread.
    static inline std::function<std::string(const char*)> DefaultName;

  private:
    friend class NotesReader;
    void ClearTree();
    void InstallTree(std::unique_ptr<Category> root);
    // Releases the old tree before the new one is read, so the reading reuses its memory.
    void ReadTree(const std::function<void(NotesReader&)>& feed);
    // The read tree in place of the empty one (the default tree when nothing was read).
    void PlaceReadTree(std::unique_ptr<Category> root, PageLines beforeFirstRecord);
    static std::unique_ptr<Category> DefaultTree();
    static Category* NewChild(Category& parent, std::string name);
    void SortLevel(std::vector<std::unique_ptr<Category>>& children);
    void SortRecursively(Category& parent);

    std::unique_ptr<Category> root_;
    Category* selected_ = nullptr;
    struct Loading {
        SideThread thread;
        std::unique_ptr<Category> old;  // the tree read before, released by the thread
        std::unique_ptr<Category> root;
        PageLines beforeFirstRecord;
        std::exception_ptr failure;
    };
    std::unique_ptr<Loading> loading_;
};

}  // namespace quimb
