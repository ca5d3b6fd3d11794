#include <gtest/gtest.h>

#include "notes/note_page.h"

namespace quimb {
namespace {

TableRow Row(std::initializer_list<std::pair<int, std::string>> cells) {
    TableRow row;
    for (const auto& [column, text] : cells) row[std::size_t(column)] = text;
    return row;
}

TEST(NotePageTest, NewPageIsEmptyTextWithDefaultWidthsAndFreeReleasesIt) {
    NotePageRef page = NewPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->Lines.empty());
    EXPECT_EQ(page->AsTable, 0);
    for (auto width : page->ColWidths) EXPECT_EQ(width, 64);
    FreePage(page);
    EXPECT_FALSE(page);
    FreePage(page);  // absent already: nothing happens
    EXPECT_FALSE(page);
}

TEST(NotePageTest, SplitLineAndJoinRow) {
    struct Case {
        std::string line;
        TableRow cells;
        std::string joined;
    } cases[] = {
        {"", Row({}), ""},
        {"Name", Row({{1, "Name"}}), "Name"},
        {"\t\tc", Row({{3, "c"}}), "\t\tc"},
        {"a\t\t", Row({{1, "a"}}), "a"},  // empty fields at the end are dropped
        {"a\t\tc", Row({{1, "a"}, {3, "c"}}), "a\t\tc"},
        // Only ten fields have a column: the tenth cell keeps the rest, TABs included.
        {"1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t\t13",
         Row({{1, "1"},
              {2, "2"},
              {3, "3"},
              {4, "4"},
              {5, "5"},
              {6, "6"},
              {7, "7"},
              {8, "8"},
              {9, "9"},
              {10, "10\t11\t\t13"}}),
         "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t\t13"},
        {"\t\t\t\t\t\t\t\t\t\tx", Row({{10, "\tx"}}), "\t\t\t\t\t\t\t\t\t\tx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitLine(c.line), c.cells);
        EXPECT_EQ(JoinRow(c.cells), c.joined);
    }
    TableRow withFixedColumn = Row({{2, "b"}});
    withFixedColumn[0] = "never read";
    EXPECT_EQ(JoinRow(withFixedColumn), "\tb");
}

TEST(NotePageTest, TextToTableAndBack) {
    const std::vector<std::string> lines = {"Name\tPhone", "Ana\t011", ""};
    GridFromText grid = TextToGrid(lines, 0);
    ASSERT_EQ(grid.Rows.size(), 4u);
    EXPECT_EQ(grid.Rows[0], Row({{1, "Name"}, {2, "Phone"}}));
    EXPECT_EQ(grid.Rows[1], Row({{1, "Ana"}, {2, "011"}}));
    EXPECT_EQ(grid.Rows[2], Row({}));
    EXPECT_EQ(grid.Rows[3], Row({}));
    // The empty last line is gone: empty rows at the end give no lines.
    EXPECT_EQ(GridToText(grid.Rows, 1).Lines,
              std::vector<std::string>({"Name\tPhone", "Ana\t011"}));

    GridFromText empty = TextToGrid({}, 0);
    EXPECT_EQ(empty.Rows.size(), 3u);
    EXPECT_EQ(empty.Row, 1);
    EXPECT_TRUE(GridToText(empty.Rows, 1).Lines.empty());
}

TEST(NotePageTest, EmptyRowsBetweenFilledOnesComeBackAsEmptyLines) {
    const Table rows = {Row({{1, "h"}}), Row({}), Row({}), Row({{2, "x"}}), Row({}), Row({})};
    EXPECT_EQ(GridToText(rows, 1).Lines, std::vector<std::string>({"h", "", "", "\tx"}));
}

TEST(NotePageTest, TheCaretLineBecomesTheCurrentRow) {
    std::vector<std::string> ten;
    for (int i = 0; i < 10; ++i) ten.push_back("line" + std::to_string(i));
    struct Case {
        long caret;
        int row;
    } cases[] = {
        {0, 1},                       // the heading line: row 1
        {5, 1},                       // end of line 0, before its CR LF
        {7, 1},                       // start of line 1
        {5 * 7, 5},                   // start of line 5
        {5 * 7 + 5, 5}, {10 * 7, 9},  // past the end: the last line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caret);
        EXPECT_EQ(TextToGrid(ten, c.caret).Row, c.row);
    }
    EXPECT_EQ(TextToGrid({"only"}, 4).Row, 1);
}

TEST(NotePageTest, GridToTextPutsTheCaretAtTheCurrentRowAndFindStartBelowIt) {
    const Table rows = {Row({{1, "Head"}}), Row({{1, "one"}}), Row({{1, "two"}}), Row({})};
    TextFromGrid text = GridToText(rows, 2);
    EXPECT_EQ(text.Caret, 11);      // "Head" CR LF "one" CR LF
    EXPECT_EQ(text.FindStart, 17);  // 1-based start of the row below
    // Held-back empty rows do not count towards either position.
    const Table gaps = {Row({{1, "Head"}}), Row({}), Row({}), Row({{1, "x"}})};
    text = GridToText(gaps, 2);
    EXPECT_EQ(text.Caret, 6);
    EXPECT_EQ(text.FindStart, 7);
    // No row below the current one: Find's start is left as it is.
    EXPECT_FALSE(GridToText(rows, 3).FindStart.has_value());
}

}  // namespace
}  // namespace quimb
