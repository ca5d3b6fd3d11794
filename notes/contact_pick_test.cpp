/*
 * Checks the picking of numbers and addresses, the limits of the validity checks and the order of
 * the history. The text picks run from a table of cases, each a page text and a caret with the
 * number and label expected; the other tests call the functions directly on literals.
 */
#include "notes/contact_pick.h"

#include <gtest/gtest.h>

#include <string>

namespace quimb {
namespace {

struct TextCase {
    const char* name;
    std::string text;
    // Counts from 0, with CR LF as two: in "Milan\r\n011 234" the second line starts at 7, so
    // caret 10 stands just after "011".
    long caret;
    std::string number;
    std::string label;
};

TEST(ContactPick, PhoneNumberAndLabelInText) {
    const TextCase cases[] = {
        {"caret inside the digits after a name", "Pera Peric 011 234 567", 14, " 011 234 567",
         "Pera Peric"},
        {"room number runs into the phone number", "Room 12 011 234", 9, " 12 011 234", "Room"},
        {"label after the last TAB of its line", "x\tAna\t(011) 22-33\r\nnext", 8, "(011) 22-33",
         "Ana"},
        // The label is the run up to a line end: a line above gives nothing.
        {"number alone on the second line", "Milan\r\n011 234", 10, "011 234", ""},
        {"one-letter label is no label", "A 011 234", 4, " 011 234", ""},
        {"caret after a word: its next character alone", "Pera\tPeric", 4, "", "Pera"},
        {"a lone blank is a run too short to dial", "Pera Peric", 4, " ", "Pera"},
        {"caret at the very end of a number", "tel 0112345", 11, " 0112345", "tel"},
        {"caret past the end of the text", "abc", 3, "", "abc"},
        {"empty text", "", 0, "", ""},
    };
    for (const TextCase& c : cases) {
        // Names the failing case, since all of them share the two checks below.
        SCOPED_TRACE(c.name);
        const PhonePick pick = PickPhoneInText(c.text, c.caret);
        EXPECT_EQ(pick.Number, c.number);
        EXPECT_EQ(pick.Label, c.label);
    }
}

TEST(ContactPick, PhoneNumberInCell) {
    PhonePick pick = PickPhoneInCell("(011) 234 567", "Jovan", 3);
    EXPECT_EQ(pick.Number, "(011) 234 567");
    EXPECT_EQ(pick.Label, "Jovan");
    // Column 1 is itself the label column, so a number picked there gets no label.
    pick = PickPhoneInCell("011 234", "011 234", 1);
    EXPECT_EQ(pick.Label, "");
    // The "+" is no phone character, and one such character empties the whole number rather than
    // being skipped.
    EXPECT_EQ(PickPhoneInCell("+381 11", "x", 2).Number, "");
}

TEST(ContactPick, PhoneNumberLengthAndCharacters) {
    EXPECT_FALSE(IsValidPhoneNumber("12"));
    EXPECT_TRUE(IsValidPhoneNumber("123"));
    EXPECT_TRUE(IsValidPhoneNumber(std::string(25, '1')));
    EXPECT_FALSE(IsValidPhoneNumber(std::string(26, '1')));
    EXPECT_FALSE(IsValidPhoneNumber("+381 11 22"));
    EXPECT_FALSE(IsValidPhoneNumber("011/234"));
    EXPECT_EQ(DialableDigits(" (011) 234-567"), "011234567");
}

TEST(ContactPick, EmailAddress) {
    EXPECT_TRUE(IsValidEmailAddress("a@b.cd"));
    // Five characters, one short of the least length, though both "@" and "." are there.
    EXPECT_FALSE(IsValidEmailAddress("a@b.c"));
    EXPECT_FALSE(IsValidEmailAddress("ab.cdef"));
    EXPECT_FALSE(IsValidEmailAddress("a@bcdef"));
    // Brackets and commas stay with the run; the last word is taken whole.
    EXPECT_EQ(PickEmailInText("mail <ana@x.rs>, please", 9), "<ana@x.rs>,");
    // The caret is at the very end: 4 + 2 for the first line, 4 for "end " and 12 for the address
    // make 22.
    EXPECT_EQ(PickEmailInText("line\r\nend ivo@mail.com", 22), "ivo@mail.com");
    // The caret stands between two blanks, so no word touches it.
    EXPECT_EQ(PickEmailInText("a  b", 2), "");
}

TEST(ContactPick, HistoryKeepsTenNewestAndIgnoresDuplicates) {
    ContactHistory history;
    // Eleven captions go in, one more than the history holds, so "number 0" drops off the end.
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(history.Add("number " + std::to_string(i)));
    ASSERT_EQ(history.Captions().size(), 10u);
    EXPECT_EQ(history.Captions().front(), "number 10");
    EXPECT_EQ(history.Captions().back(), "number 1");
    EXPECT_FALSE(history.Add("number 5"));
    EXPECT_EQ(history.Captions()[5], "number 5");  // kept its place
    EXPECT_TRUE(history.Add("Number 5"));          // case counts
    EXPECT_EQ(ContactHistory::Target("011 234\tPera"), "011 234");
    EXPECT_EQ(ContactHistory::Target("a@b.cd"), "a@b.cd");
}

}  // namespace
}  // namespace quimb
