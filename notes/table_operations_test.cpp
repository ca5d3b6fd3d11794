/*
 * Runs the table and text operations on small tables written as TAB-separated strings. Make builds
 * a table, an operation changes it in place, and Lines or Column turns it back into strings, so a
 * whole result is compared in one expectation. Where cases vary only in input, a local Case array
 * holds input and expected result, and SCOPED_TRACE names the failing one. Some tests call several
 * operations on one table, so their later expectations rest on the earlier calls.
 */
#include <gtest/gtest.h>

#include "notes/table_operations.h"

namespace quimb {
namespace {

// A table from rows of TAB-separated text, row 0 the heading.
Table Make(std::initializer_list<std::string> lines) {
    Table table;
    for (const auto& line : lines) table.push_back(SplitLine(line));
    return table;
}

// Expected strings carry no TABs for empty cells at the end of a row: a row with nothing in it
// reads as "", while "\tx" is an empty column 1 followed by x in column 2.
std::vector<std::string> Lines(const Table& table) {
    std::vector<std::string> lines;
    for (const auto& row : table) lines.push_back(JoinRow(row));
    return lines;
}

// Starts below the heading, so index i of the result is table row i + 1.
std::vector<std::string> Column(const Table& table, int column) {
    std::vector<std::string> cells;
    for (std::size_t r = 1; r < table.size(); ++r) cells.push_back(table[r][std::size_t(column)]);
    return cells;
}

TEST(TableOperationsTest, InsertAndDeleteRow) {
    Table table = Make({"Head", "a", "b"});
    InsertRow(table, 1);
    EXPECT_EQ(Lines(table), std::vector<std::string>({"Head", "", "a", "b"}));
    DeleteRow(table, 1);
    EXPECT_EQ(Lines(table), std::vector<std::string>({"Head", "a", "b"}));
    // Deleting the only body row leaves an empty one to stand on; the heading stays.
    Table single = Make({"Head", "only"});
    DeleteRow(single, 1);
    EXPECT_EQ(Lines(single), std::vector<std::string>({"Head", ""}));
    // Row 0 is the heading, so this call must leave the table as it is.
    DeleteRow(single, 0);
    EXPECT_EQ(Lines(single), std::vector<std::string>({"Head", ""}));
}

// The other five cells stay the same and only the key in row 4 changes, because that one cell
// picks the order for the whole column. As text "100" comes before "9", as numbers after it: 42
// gives 9, 10, 42, 100, while 042 is not plain and gives 042, 10, 100, 9.
TEST(TableOperationsTest, SortIsNumericOnlyForAPlainInteger) {
    struct Case {
        std::string key;  // the current cell, row 4
        std::vector<std::string> sorted;
    } cases[] = {
        {"42", {"9", "10", "42", "100", "", ""}},   {"-7", {"-7", "9", "10", "100", "", ""}},
        {"042", {"042", "10", "100", "9", "", ""}}, {"4.5", {"10", "100", "4.5", "9", "", ""}},
        {"+42", {"+42", "10", "100", "9", "", ""}}, {" 42", {" 42", "10", "100", "9", "", ""}},
        {"", {"10", "100", "9", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Table table = Make({"H", "100", "", "9", c.key, "10", ""});
        SortRows(table, 4, 1);
        EXPECT_EQ(Column(table, 1), c.sorted);
        EXPECT_EQ(table[0][1], "H");
    }
}

// The plain 5 in row 1 makes the sort numeric, and cells that are no integers still need a value:
// 12abc counts as 12 and x as 0, which gives -3, 0, 5, 5, 5, 12. Column 2 labels the three fives,
// so a sort that is not stable would show.
TEST(TableOperationsTest, NumericSortReadsLeadingDigitsAndKeepsEqualKeysInOrder) {
    Table table = Make({"H", "5\tfirst", "12abc", "x\tzero", "5\tsecond", "-3", "5\tthird"});
    SortRows(table, 1, 1);
    EXPECT_EQ(Lines(table), std::vector<std::string>({"H", "-3", "x\tzero", "5\tfirst", "5\tsecond",
                                                      "5\tthird", "12abc"}));
}

TEST(TableOperationsTest, TextSortFoldsOnlyAToZAndPutsEmptyKeysLast) {
    // The literals break after \xc8 and \xe8 because a hex escape takes in the hex digits that
    // follow it, and "a" is one.
    Table table = Make({"H", "\tcherry", "2\t", "\tBanana", "1\t", "\tapple", "\tban",
                        "\t\xc8"
                        "a",
                        "\t\xe8"
                        "a",
                        "\tBANANA"});
    // The key is Banana in row 3, so text order applies. Folded, Banana and BANANA are equal and
    // stay in the order of rows 3 and 9; the bytes 0xC8 and 0xE8 are not folded together and sort
    // above the ASCII letters.
    SortRows(table, 3, 2);
    EXPECT_EQ(Column(table, 2),
              std::vector<std::string>({"apple", "ban", "Banana", "BANANA", "cherry",
                                        "\xc8"
                                        "a",
                                        "\xe8"
                                        "a",
                                        "", ""}));
    EXPECT_EQ(Column(table, 1)[7], "2");  // empty keys keep their old order
    EXPECT_EQ(Column(table, 1)[8], "1");
}

TEST(TableOperationsTest, SortRowsMoveWhole) {
    // Eight TABs after the second cell put the last text in column 10, so the checks reach the far
    // end of a row as well as its key.
    Table table = Make({"H", "b\t1\t\t\t\t\t\t\t\tten-b", "a\t2\t\t\t\t\t\t\t\tten-a"});
    SortRows(table, 1, 1);
    EXPECT_EQ(table[1][10], "ten-a");
    EXPECT_EQ(table[2][2], "1");
}

// An empty optional means the text is no number. A lone separator, an exponent without digits, a
// blank after the sign and a leading TAB are refused, and so is 1e999, which is beyond the range
// of a double. With ',' as separator "2.5" is refused too.
TEST(TableOperationsTest, IsNumber) {
    struct Case {
        std::string text;
        char separator;
        std::optional<double> value;
    } cases[] = {
        {"42", '.', 42},  {" -4.5 ", '.', -4.5}, {"+1e3", '.', 1000}, {"2,5", ',', 2.5},
        {"2.5", ',', {}}, {".5", '.', 0.5},      {"5.", '.', 5},      {"1.5E-2", '.', 0.015},
        {"", '.', {}},    {" ", '.', {}},        {".", '.', {}},      {"1.2.3", '.', {}},
        {"x", '.', {}},   {"1e", '.', {}},       {"12abc", '.', {}},  {"1e999", '.', {}},
        {"- 1", '.', {}}, {"\t1", '.', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CellNumber(c.text, c.separator), c.value);
        EXPECT_EQ(IsNumber(c.text, c.separator), c.value.has_value());
    }
}

TEST(TableOperationsTest, SumStopsAtTheFirstCellThatIsNotANumber) {
    // The calls build on each other. Row 5 takes only the 4 above it, because x in row 3 stops the
    // walk; the sum in row 3 then overwrites that x.
    Table table = Make({"H\tHead", "\t1", "\t2", "\tx", "\t4", "\t", "\t"});
    EXPECT_TRUE(SumColumn(table, 5, 2, '.'));
    EXPECT_EQ(table[5][2], "4");
    EXPECT_FALSE(SumColumn(table, 4, 2, '.'));  // the cell above is x
    EXPECT_EQ(table[4][2], "4");
    EXPECT_TRUE(SumColumn(table, 3, 2, '.'));  // over x: 1 + 2
    EXPECT_EQ(table[3][2], "3");
    EXPECT_FALSE(SumColumn(table, 1, 2, '.'));  // the heading never takes part
    EXPECT_EQ(table[1][2], "1");
}

TEST(TableOperationsTest, SumAndProductUseTheGeneralFormatWithTheSeparator) {
    // In doubles 0.1 + 0.2 is 0.30000000000000004, so expecting 0.3 also checks that the sum is
    // written with fewer digits than a double holds.
    Table table = Make({"H", "0.1", "0.2", ""});
    ASSERT_TRUE(SumColumn(table, 3, 1, '.'));
    EXPECT_EQ(table[3][1], "0.3");
    Table comma = Make({"H", "0,1", "0,2", ""});
    ASSERT_TRUE(SumColumn(comma, 3, 1, ','));
    EXPECT_EQ(comma[3][1], "0,3");

    // Row 1 multiplies 3 by 2. Row 2 is read with ',' as separator: 4 times 2,5 is 10, written
    // without decimals.
    Table row = Make({"H", "2\t3\t\t", "x\t2,5\t4\t"});
    EXPECT_TRUE(MultiplyRow(row, 1, 3, '.'));
    EXPECT_EQ(row[1][3], "6");
    EXPECT_FALSE(MultiplyRow(row, 1, 1, '.'));  // no cell on the left
    EXPECT_TRUE(MultiplyRow(row, 2, 4, ','));   // stops at x
    EXPECT_EQ(row[2][4], "10");
    EXPECT_FALSE(MultiplyRow(row, 2, 2, ','));
    EXPECT_EQ(row[2][2], "2,5");
}

// The first three cases go once round the cycle. Whatever is not a letter ends a word, so the
// letter after a digit or hyphen becomes a capital: x1y-z gives X1Y-Z.
TEST(TableOperationsTest, ChangeCase) {
    struct Case {
        std::string text;
        std::string changed;
    } cases[] = {
        {"hello world", "Hello World"},
        {"Hello World", "HELLO WORLD"},
        {"HELLO WORLD", "hello world"},
        {"", ""},
        {"12 - 3!", "12 - 3!"},
        {"x1y-z", "X1Y-Z"},
        // An accented letter is no letter here: left alone, and it breaks the word.
        {"\xe8"
         "aj \xe8"
         "aja",
         "\xe8"
         "Aj \xe8"
         "Aja"},
        {"\xc8"
         "AJ",
         "\xc8"
         "aj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChangeCase(c.text), c.changed);
    }
}

TEST(TableOperationsTest, SelectWordAtCaret) {
    // Offsets: call 0 to 3, Ana 5 to 7, CR 8, LF 9, 011 10 to 12, 234 14 to 16, TAB 17, x 18. A
    // caret just behind a word still touches it, so 4 selects call and 8, on the CR, selects Ana.
    const std::string text = "call Ana\r\n011 234\tx";
    struct Case {
        long caret;
        long start, length;
    } cases[] = {
        {0, 0, 4},   {2, 0, 4},   {4, 0, 4},   {5, 5, 3},   {8, 5, 3},
        {10, 10, 3}, {13, 10, 3}, {18, 18, 1}, {19, 18, 1},  // the last word, up to its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caret);
        const TextSelection s = SelectWordAtCaret(text, c.caret);
        EXPECT_EQ(s.Start, c.start);
        EXPECT_EQ(s.Length, c.length);
    }
    const TextSelection between = SelectWordAtCaret("a  b", 2);
    EXPECT_EQ(between.Start, 2);
    EXPECT_EQ(between.Length, 0);
}

TEST(TableOperationsTest, CopyAndPasteATwoByTwoBlock) {
    Table table = Make({"H", "a\tb\tc", "d\te\tf", "", ""});
    // A CellRange is Left, Top, Right, Bottom, so this is columns 2 to 3 of rows 1 to 2.
    const std::string copied = ClearCutCopy(table, {2, 1, 3, 2}, kCopy);
    EXPECT_EQ(copied, "b\tc\r\ne\tf");
    EXPECT_EQ(table[1][2], "b");
    // Here the column comes before the row, unlike in SortRows and SumColumn. The second line
    // lands in row 4, the last one, so an empty row 5 is added.
    PasteIntoTable(table, 4, 3, copied);
    EXPECT_EQ(Lines(table), std::vector<std::string>(
                                {"H", "a\tb\tc", "d\te\tf", "\t\t\tb\tc", "\t\t\te\tf", ""}));
}

TEST(TableOperationsTest, CutEmptiesTheRangeAndClearCollectsToo) {
    Table table = Make({"H", "a\tb", "c\td", ""});
    EXPECT_EQ(ClearCutCopy(table, {1, 1, 2, 2}, kCut), "a\tb\r\nc\td");
    EXPECT_EQ(Lines(table), std::vector<std::string>({"H", "", "", ""}));
    Table empty = Make({"H", "", ""});
    EXPECT_EQ(ClearCutCopy(empty, {1, 1, 1, 1}, kCopy), "");
}

TEST(TableOperationsTest, PasteGrowsTheTableAtTheBottom) {
    // Three lines, no line break at the end, on the last row: two rows for the
    // breaks and one for the end of the text, so one empty row follows.
    Table table = Make({"H", "keep", "last"});
    PasteIntoTable(table, 1, 2, "one\r\ntwo\r\nthree");
    EXPECT_EQ(Lines(table), std::vector<std::string>({"H", "keep", "one", "two", "three", ""}));
}

// Each case pastes over "old" in column 2 of row 1. A lone LF breaks lines as CR LF does, and y
// then goes beside "below" in the last row, which adds an empty row. Of the eleven pieces, 1 to 9
// fill columns 2 to 10 and the last two have no cell.
TEST(TableOperationsTest, PasteEdgeCases) {
    struct Case {
        std::string clipboard;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {"H", "", "below"}},          // empties the current cell
        {"x\r\n", {"H", "\tx", "below"}},  // the cell below keeps its text
        {"x\ny", {"H", "\tx", "below\ty", ""}},
        {"p\x01q", {"H", "\tq", "below"}},  // another control character: same cell again
        {"1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11", {"H", "\t1\t2\t3\t4\t5\t6\t7\t8\t9", "below"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        Table table = Make({"H", "\told", "below"});
        PasteIntoTable(table, 2, 1, c.clipboard);
        EXPECT_EQ(Lines(table), c.lines);
    }
}

}  // namespace
}  // namespace quimb
