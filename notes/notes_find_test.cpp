#include "notes/notes_find.h"

#include <gtest/gtest.h>

#include <string>

namespace quimb {
namespace {

std::string Record(int level, const std::string& name) {
    std::string line = "\xff" + std::to_string(level) + "0";
    for (int i = 0; i < 10; ++i) line += "0064";
    return line + name + "\r\n";
}

// Root "Notes" > "Addresses" (page: two lines) > "Work"; "Todo" with an empty page.
struct NotesFindTest : ::testing::Test {
    Notes notes;
    Category* addresses = nullptr;
    Category* work = nullptr;
    Category* todo = nullptr;

    void SetUp() override {
        notes.ReadNotes(Record(1, "Notes") + Record(2, "Addresses") +
                        "Ana\t011 234\r\nBoris\tboris@mail.rs and ana\r\n" + Record(3, "Work") +
                        "meet ANA at noon\r\n" + Record(2, "Todo"));
        Category* root = notes.RootCategory();
        addresses = root->Child(0);
        work = addresses->Child(0);
        todo = root->Child(1);
    }
};

TEST_F(NotesFindTest, PagesInTreeOrderFromFindStartWithoutWrapping) {
    ASSERT_EQ(work->Name(), "Work");
    notes.Select(addresses);
    notes.FindStart = 1;
    auto hit = FindInNotes(notes, "ana");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Node, addresses);
    EXPECT_EQ(hit->Caret, 0);
    // Past the first: the second "ana" after a CR LF line end counts two characters.
    notes.FindStart = hit->Caret + 2;
    hit = FindInNotes(notes, "ana");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Caret, long(std::string("Ana\t011 234\r\nBoris\tboris@mail.rs and ").size()));
    notes.FindStart = hit->Caret + 2;
    hit = FindInNotes(notes, "ana");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Node, work);
    EXPECT_FALSE(hit->ByName);
    EXPECT_EQ(hit->Caret, 5);
    notes.Select(work);
    notes.FindStart = hit->Caret + 2;
    EXPECT_FALSE(FindInNotes(notes, "ana"));  // nor in the empty page of Todo, and no wrap
}

TEST_F(NotesFindTest, NamesAreFoundButNotTheSelectedOnesOwn) {
    notes.Select(addresses);
    notes.FindStart = 1;
    auto hit = FindInNotes(notes, "TODO");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Node, todo);
    EXPECT_TRUE(hit->ByName);
    notes.Select(todo);
    EXPECT_FALSE(FindInNotes(notes, "todo"));
    // Nothing selected: from the root, its name included.
    Notes fresh;
    fresh.ReadNotes(Record(1, "Notes"));
    hit = FindInNotes(fresh, "note");
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->ByName);
}

// The search runs on a copy beside the window: a change to the book meanwhile never gives
// a place that is no longer there.
TEST_F(NotesFindTest, ASearchBesideTheWindowSeesTheBookAsItWasAndChecksItsHit) {
    notes.Select(addresses);
    notes.FindStart = 1;
    NotesSearch edited(notes, "ana");
    NotesSearch removed(notes, "noon");
    // Meanwhile the first page changes and Work goes.
    addresses->Page->Lines.replace(0, "Zoran\t011 234");
    ASSERT_EQ(notes.DeleteCategory(*work), DeleteResult::Deleted);
    edited.Run();
    removed.Run();

    // The page changed since the copy: searched again, the hit is where the text is now.
    const auto again = edited.Hit(notes);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Node, addresses);
    EXPECT_EQ(again->Caret, long(std::string("Zoran\t011 234\r\nBoris\tboris@mail.rs and ").size()));
    // The category found is gone: searched again, nothing.
    EXPECT_FALSE(removed.Hit(notes));
}

TEST(FindHistory, TwentyNewestAndItsDuplicateRules) {
    FindHistory history;
    history.Searched("ana", false);
    history.Searched("ana", false);
    EXPECT_EQ(history.Entries(), std::vector<std::string>{"ana"});
    history.Searched("boris", false);
    history.Searched("ana", false);  // in the list but not first: added again
    EXPECT_EQ(history.Entries(), (std::vector<std::string>{"ana", "boris", "ana"}));
    history.Searched("boris", true);  // chosen from the list: no change
    EXPECT_EQ(history.Entries().size(), 3u);
    for (int i = 0; i < 20; ++i) history.Searched("t" + std::to_string(i), false);
    EXPECT_EQ(history.Entries().size(), 20u);
    EXPECT_EQ(history.Entries().front(), "t19");
    EXPECT_EQ(history.Entries().back(), "t0");
}

}  // namespace
}  // namespace quimb
