/*
 * Drives the category tree of a Notes through selecting, adding, renaming, deleting, moving and
 * sorting, and checks both the resulting tree and the exact sequence of observer calls. The
 * fixture starts each case from the default tree: "My Notes" over "@Address Books" (Business,
 * Services, Personal) and "@To Do" (Work, Home). A Recorder turns each call into a short text,
 * with a question mark on those made before the change. Cases that need a selection first empty
 * the list afterwards, so that only the step under test is compared.
 */
#include <gtest/gtest.h>

#include "notes/notes.h"

namespace quimb {
namespace {

// Writes down what the views would be told, in order.
class Recorder : public NotesObserver {
  public:
    std::vector<std::string> calls;
    // Null is written as "-", so a selection made from nothing reads "change - > @To Do".
    static std::string N(const Category* c) { return c ? c->Name() : "-"; }
    void TreeAboutToReset() override { calls.push_back("reset?"); }
    void TreeReset() override { calls.push_back("reset"); }
    // The row is the place the newcomer will take: "add? @To Do 2" comes while rows 0 and 1 are
    // Work and Home.
    void CategoryAboutToBeAdded(Category* parent, int row) override {
        calls.push_back("add? " + N(parent) + " " + std::to_string(row));
    }
    void CategoryAdded(Category& c) override { calls.push_back("add " + N(&c)); }
    void CategoryAboutToBeRemoved(Category& c) override { calls.push_back("remove? " + N(&c)); }
    // No category is passed once it is gone, so the entry is the bare word.
    void CategoryRemoved() override { calls.push_back("remove"); }
    void CategoryAboutToMove(Category& c, Category& to, int row) override {
        calls.push_back("move? " + N(&c) + " " + N(&to) + " " + std::to_string(row));
    }
    void CategoryMoved(Category& c) override { calls.push_back("move " + N(&c)); }
    void TreeAboutToSort() override { calls.push_back("sort?"); }
    void TreeSorted() override { calls.push_back("sort"); }
    void CategoryChanged(Category& c) override { calls.push_back("changed " + N(&c)); }
    void NotesChange(Category* from, Category* to) override {
        calls.push_back("change " + N(from) + " > " + N(to));
    }
};

// Joins the child names in tree order, so one comparison checks both membership and order; a
// category without children gives an empty string.
std::string Names(const Category& parent) {
    std::string names;
    for (int i = 0; i < parent.ChildCount(); ++i) names += (i ? "," : "") + parent.Child(i)->Name();
    return names;
}

class NotesTreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        notes.BuildDefaultTree();
        // Attached only after the default tree is built, so the calls of building it are not in
        // the list a test compares.
        notes.Observer = &recorder;
        root = notes.RootCategory();
        addressBooks = root->Child(0);
        toDo = root->Child(1);
    }
    Notes notes;
    Recorder recorder;
    Category* root = nullptr;
    Category* addressBooks = nullptr;
    Category* toDo = nullptr;
};

TEST_F(NotesTreeTest, SelectionStoresThePageLeftAndGivesTheOneEnteredAPage) {
    // A page is made only when its category is first selected; until then the pointer is null.
    EXPECT_FALSE(toDo->Page);
    notes.Select(toDo);
    ASSERT_TRUE(toDo->Page);
    notes.Select(toDo);  // no change, nothing said
    notes.Select(root);
    notes.Select(nullptr);
    EXPECT_EQ(recorder.calls,
              std::vector<std::string>(
                  {"change - > @To Do", "change @To Do > My Notes", "change My Notes > -"}));
}

TEST_F(NotesTreeTest, AddingAppendsUnsortedAndKeepsOneRoot) {
    Category* added = notes.AddCategory(toDo, "Apples");
    // Apples would come first by name; standing last shows that adding does not sort.
    EXPECT_EQ(Names(*toDo), "Work,Home,Apples");
    EXPECT_EQ(added->Parent(), toDo);
    EXPECT_FALSE(added->Page);
    // Nothing selected: the new category goes below the root, never beside it.
    EXPECT_EQ(notes.AddCategory(nullptr, "Loose")->Parent(), root);
    EXPECT_EQ(recorder.calls, std::vector<std::string>(
                                  {"add? @To Do 2", "add Apples", "add? My Notes 2", "add Loose"}));
    Notes empty;
    // In a tree without a root the same null parent makes the new category the root.
    Category* first = empty.AddCategory(nullptr, "First");
    EXPECT_EQ(first, empty.RootCategory());
}

TEST_F(NotesTreeTest, NamesLoseLineBreaksAndTheEndOfFileByte) {
    Category* added = notes.AddCategory(root, "two\r\nlines\x1a");
    // CR, LF and 0x1A each become one space, hence two spaces in the middle and one at the end.
    EXPECT_EQ(added->Name(), "two  lines ");
    notes.Rename(*added, "a\nb");
    EXPECT_EQ(added->Name(), "a b");
}

TEST_F(NotesTreeTest, DeletingRefusesTheRootAndParentsAndPassesTheSelectionOn) {
    // The root has children as well, so this also fixes which of the two refusals is reported for
    // it.
    EXPECT_EQ(notes.DeleteCategory(*root), DeleteResult::IsRoot);
    EXPECT_EQ(notes.DeleteCategory(*addressBooks), DeleteResult::HasChildren);
    EXPECT_TRUE(recorder.calls.empty());

    Category* services = addressBooks->Child(1);
    Category* personal = addressBooks->Child(2);
    notes.Select(services);
    // Drops the entry of the selection just made.
    recorder.calls.clear();
    EXPECT_EQ(notes.DeleteCategory(*services), DeleteResult::Deleted);
    EXPECT_EQ(Names(*addressBooks), "Business,Personal");
    EXPECT_EQ(notes.Selected(), personal);  // the next sibling; nothing stored into the deleted one
    // The old selection is told as null because Services no longer exists by then; the new one is
    // announced only after the removal is complete.
    EXPECT_EQ(recorder.calls,
              std::vector<std::string>({"remove? Services", "remove", "change - > Personal"}));
    notes.DeleteCategory(*personal);
    EXPECT_EQ(notes.Selected()->Name(), "Business");  // no next: the previous
    notes.DeleteCategory(*notes.Selected());
    EXPECT_EQ(notes.Selected(), addressBooks);  // no sibling left: the parent
    Category* work = toDo->Child(0);
    notes.DeleteCategory(*work);  // not selected: the selection stays
    EXPECT_EQ(notes.Selected(), addressBooks);
}

TEST_F(NotesTreeTest, MovingMakesTheLastChildAndSortsTheNewSiblings) {
    Category* home = toDo->Child(1);
    notes.Select(home);
    // The page exists because selecting home made it; the line put in it shows below that the page
    // travels with its category.
    home->Page->Lines = {"keys"};
    recorder.calls.clear();
    EXPECT_TRUE(notes.MoveCategory(*home, *addressBooks));
    EXPECT_EQ(Names(*addressBooks), "Business,Home,Personal,Services");
    EXPECT_EQ(Names(*toDo), "Work");
    EXPECT_EQ(home->Parent(), addressBooks);
    EXPECT_EQ(home->Page->Lines, std::vector<std::string>{"keys"});
    EXPECT_EQ(notes.Selected(), home);
    // Row 3 is the end of the three children already there; the sort that follows brings Home to
    // second place. There is no "change" entry, as the selected category stays the same object.
    EXPECT_EQ(recorder.calls, std::vector<std::string>(
                                  {"move? Home @Address Books 3", "move Home", "sort?", "sort"}));
}

TEST_F(NotesTreeTest, MovingOntoItselfOrBelowItselfDoesNothing) {
    Category* business = addressBooks->Child(0);
    EXPECT_FALSE(notes.MoveCategory(*addressBooks, *addressBooks));
    EXPECT_FALSE(notes.MoveCategory(*addressBooks, *business));
    // Every other category lies below the root, so the root can go nowhere.
    EXPECT_FALSE(notes.MoveCategory(*root, *toDo));
    EXPECT_EQ(Names(*root), "@Address Books,@To Do");
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(NotesTreeTest, NoLevelDeeperThanNine) {
    Category* deepest = root;
    // The root is level 1, so these eight additions end at level 9.
    for (int level = 2; level <= 9; ++level) deepest = notes.AddCategory(deepest, "L");
    EXPECT_EQ(deepest->Level(), 9);
    EXPECT_EQ(notes.AddCategory(deepest, "tenth"), nullptr);
    EXPECT_EQ(deepest->ChildCount(), 0);
    // @Address Books heads two levels: under level 7 it would reach 9, under 8 it would reach 10.
    Category* level8 = deepest->Parent();
    EXPECT_FALSE(notes.MoveCategory(*addressBooks, *level8));
    EXPECT_EQ(addressBooks->Parent(), root);
    EXPECT_TRUE(notes.MoveCategory(*addressBooks, *level8->Parent()));
    // Moved under level 7, @Address Books is at level 8 and its children at 9, the last level
    // allowed.
    EXPECT_EQ(addressBooks->Child(0)->Level(), 9);
}

TEST_F(NotesTreeTest, RenamingSortsItsLevelAndRenamingTheRootSortsEveryLevel) {
    // Plain byte order, so the expected results do not depend on a locale.
    notes.CompareNames = [](const std::string& a, const std::string& b) {
        return a < b ? -1 : a == b ? 0 : 1;
    };
    Category* business = addressBooks->Child(0);
    notes.Rename(*business, "Zoo");
    EXPECT_EQ(Names(*addressBooks), "Personal,Services,Zoo");
    // Work and Home are still unsorted here: renaming Business touched only its own siblings.
    EXPECT_EQ(Names(*toDo), "Work,Home");
    // The root already has this name, yet the rename is reported and sorts the levels below it.
    notes.Rename(*root, "My Notes");
    EXPECT_EQ(Names(*toDo), "Home,Work");
    // Sorting several levels at once is still told as a single pair of sort calls.
    EXPECT_EQ(recorder.calls, std::vector<std::string>({"changed Zoo", "sort?", "sort",
                                                        "changed My Notes", "sort?", "sort"}));
}

TEST_F(NotesTreeTest, TheCallersComparisonDecidesTheOrder) {
    // By length, as a stand-in for the locale's own order: names that compare
    // equal keep their order.
    notes.CompareNames = [](const std::string& a, const std::string& b) {
        return int(a.size()) - int(b.size());
    };
    notes.AddCategory(addressBooks, "Ax");
    notes.SortChildren(*addressBooks);
    // Ax has two letters, the others eight each; those three stay as they stood, which is not
    // alphabetical.
    EXPECT_EQ(Names(*addressBooks), "Ax,Business,Services,Personal");
}

TEST_F(NotesTreeTest, FreeNotesStoresTheShownPageThenReleasesEverything) {
    notes.Select(toDo);
    recorder.calls.clear();
    notes.FreeNotes();
    EXPECT_EQ(notes.RootCategory(), nullptr);
    EXPECT_EQ(notes.Selected(), nullptr);
    // The selection moves to the root before the reset begins, while both categories named in the
    // call still exist.
    EXPECT_EQ(recorder.calls,
              std::vector<std::string>({"change @To Do > My Notes", "reset?", "reset"}));
}

TEST_F(NotesTreeTest, IconChangesAreTold) {
    notes.SetIcon(*toDo, 1);
    EXPECT_EQ(toDo->ImageIndex, 1);
    // A new icon is told through the same call as a new name.
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"changed @To Do"});
}

}  // namespace
}  // namespace quimb
