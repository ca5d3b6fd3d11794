/*
 * Keeps the category tree in memory and changes it, telling the observer, when there is one,
 * before and after each structural change. Ownership runs downwards from the root through the
 * child lists, while parent links and the selection are plain pointers into the same tree, so they
 * must be cleared or redirected before their target is released. Trees built in one go are
 * assembled silently with NewChild and then announced as a single reset by InstallTree.
 */
#include "notes/notes.h"

#include <algorithm>

namespace quimb {

// Searches the parent's list by address, so equal names do not matter; the result holds only until
// the siblings change.
int Category::Row() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return int(i);
    return 0;
}

int Category::Level() const {
    int level = 1;
    for (const Category* c = parent_; c; c = c->parent_) ++level;
    return level;
}

// A category without children gives 1, one with only direct children 2.
int Category::Depth() const {
    int deepest = 0;
    for (const auto& child : children_) deepest = std::max(deepest, child->Depth());
    return deepest + 1;
}

bool Category::IsSameOrAncestorOf(const Category* other) const {
    for (; other; other = other->parent_)
        if (other == this)
            return true;
    return false;
}

// Reduces the library's result, of which only the sign is defined, to -1, 0 or 1.
static int CompareBytes(const std::string& a, const std::string& b) {
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

Notes::Notes() : CompareNames(CompareBytes) {}

Notes::~Notes() {
    if (loading_)
        loading_->thread.Join();  // the reading writes into this object
}

std::filesystem::path Notes::NotesFile() const {
    return DataFolder / "NOTES.DAT";
}

// Selecting the current category again tells the observer nothing.
void Notes::Select(Category* category) {
    if (category == selected_)
        return;
    if (category && !category->Page)
        category->Page = NewPage();
    Category* from = selected_;
    // Called before selected_ changes, so Selected() still gives the category being left during
    // this call.
    if (Observer)
        Observer->NotesChange(from && from->Page ? from : nullptr, category);
    selected_ = category;
}

// Each byte is replaced by one space, so the length stays: a CR LF pair becomes two spaces.
std::string Notes::CleanName(std::string_view name) {
    std::string clean(name);
    for (char& c : clean)
        if (c == '\r' || c == '\n' || c == '\x1a')
            c = ' ';
    return clean;
}

Category* Notes::AddCategory(Category* parent, std::string_view name) {
    if (!parent)
        parent = root_.get();
    if (parent && parent->Level() >= kMaxCategoryLevel)
        return nullptr;
    auto category = std::make_unique<Category>();
    category->name_ = CleanName(name);
    // Taken before ownership moves into the tree; the object itself stays where it is.
    Category* added = category.get();
    if (Observer)
        Observer->CategoryAboutToBeAdded(parent, parent ? parent->ChildCount() : 0);
    if (parent) {
        category->parent_ = parent;
        parent->children_.push_back(std::move(category));
    } else
        root_ = std::move(category);
    if (Observer)
        Observer->CategoryAdded(*added);
    return added;
}

DeleteResult Notes::DeleteCategory(Category& category) {
    if (&category == root_.get())
        return DeleteResult::IsRoot;
    if (category.ChildCount() > 0)
        return DeleteResult::HasChildren;
    Category* parent = category.parent_;
    // Read before the removal, since both the neighbour and the erase depend on it.
    const int row = category.Row();
    // Of three children, deleting row 1 selects row 2, deleting row 2 selects row 1; an only child
    // gives way to its parent.
    Category* neighbour = row + 1 < parent->ChildCount() ? parent->Child(row + 1)
                          : row > 0                      ? parent->Child(row - 1)
                                                         : parent;
    const bool wasSelected = selected_ == &category;
    // Its page goes with it: nothing is stored into it on the way out.
    if (wasSelected)
        selected_ = nullptr;
    if (Observer)
        Observer->CategoryAboutToBeRemoved(category);
    // This destroys the category, so the reference must not be used from here on.
    parent->children_.erase(parent->children_.begin() + row);
    if (Observer)
        Observer->CategoryRemoved();
    if (wasSelected)
        Select(neighbour);
    return DeleteResult::Deleted;
}

// The deepest moved category lands at the target's level plus the moved depth: a depth of 2 fits
// under level 7 (9), not under level 8 (10). The root is refused as an ancestor of every target in
// its tree, so MoveCategory can rely on a parent.
bool Notes::CanMoveCategory(const Category& category, const Category& target) const {
    return !category.IsSameOrAncestorOf(&target) &&
           target.Level() + category.Depth() <= kMaxCategoryLevel;
}

bool Notes::MoveCategory(Category& category, Category& target) {
    if (!CanMoveCategory(category, target))
        return false;
    Category* oldParent = category.parent_;
    // Counted before the removal: within the same parent of three children this is 3, though the
    // category then lands at row 2.
    int newRow = target.ChildCount();
    if (Observer)
        Observer->CategoryAboutToMove(category, target, newRow);
    auto& siblings = oldParent->children_;
    auto it = siblings.begin() + category.Row();
    // Ownership is taken out first, because erasing a filled entry would destroy the category and
    // its subtree.
    std::unique_ptr<Category> moving = std::move(*it);
    siblings.erase(it);
    moving->parent_ = &target;
    target.children_.push_back(std::move(moving));
    if (Observer)
        Observer->CategoryMoved(category);
    SortChildren(target);
    return true;
}

void Notes::Rename(Category& category, std::string_view name) {
    category.name_ = CleanName(name);
    if (Observer)
        Observer->CategoryChanged(category);
    if (&category == root_.get())
        SortAllLevels();
    else
        SortChildren(*category.parent_);
}

void Notes::SetIcon(Category& category, int imageIndex) {
    category.ImageIndex = imageIndex;
    if (Observer)
        Observer->CategoryChanged(category);
}

// Stable, so siblings that compare equal keep their order. Sends no notice; the callers frame the
// whole sort with one pair.
void Notes::SortLevel(std::vector<std::unique_ptr<Category>>& children) {
    std::stable_sort(children.begin(), children.end(), [this](const auto& a, const auto& b) {
        return CompareNames(a->name_, b->name_) < 0;
    });
}

void Notes::SortRecursively(Category& parent) {
    SortLevel(parent.children_);
    for (auto& child : parent.children_) SortRecursively(*child);
}

void Notes::SortChildren(Category& parent) {
    if (Observer)
        Observer->TreeAboutToSort();
    SortLevel(parent.children_);
    if (Observer)
        Observer->TreeSorted();
}

void Notes::SortAllLevels() {
    if (!root_)
        return;
    if (Observer)
        Observer->TreeAboutToSort();
    SortRecursively(*root_);
    if (Observer)
        Observer->TreeSorted();
}

void Notes::ClearTree() {
    // Every category owns its page: releasing the root releases them all.
    InstallTree(nullptr);
}

void Notes::InstallTree(std::unique_ptr<Category> root) {
    if (Observer)
        Observer->TreeAboutToReset();
    // Cleared without a NotesChange call, so the page shown is not stored; a caller that needs
    // that must call Select first.
    selected_ = nullptr;
    root_ = std::move(root);
    if (Observer)
        Observer->TreeReset();
}

// The pointer returned stays valid as the list grows, since the list holds owning pointers. The
// name is taken as it is and the level is not checked.
Category* Notes::NewChild(Category& parent, std::string name) {
    auto child = std::make_unique<Category>();
    child->name_ = std::move(name);
    child->parent_ = &parent;
    parent.children_.push_back(std::move(child));
    return parent.children_.back().get();
}

std::unique_ptr<Category> Notes::DefaultTree() {
    const auto name = [](const char* text) {
        return DefaultName ? DefaultName(text) : std::string(text);
    };
    // Pages come when the categories are first shown or written.
    auto root = std::make_unique<Category>();
    root->name_ = name("My Notes");
    Category* addressBooks = NewChild(*root, name("@Address Books"));
    NewChild(*addressBooks, name("Business"));
    NewChild(*addressBooks, name("Services"));
    NewChild(*addressBooks, name("Personal"));
    Category* toDo = NewChild(*root, name("@To Do"));
    NewChild(*toDo, name("Work"));
    NewChild(*toDo, name("Home"));
    return root;
}

void Notes::BuildDefaultTree() {
    InstallTree(DefaultTree());
}

// Select comes first because it may hand the observer a category of the tree about to be released.
void Notes::FreeNotes() {
    Select(root_.get());
    ClearTree();
}

}  // namespace quimb
