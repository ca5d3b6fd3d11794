// A notes page and its table form. The same lines are shown either as free text
// or as a table of ten columns, one row per line, TAB between the cells; these
// rules are the only ones by which the two views agree.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notes/page_lines.h"

namespace quimb {

inline constexpr int kNoteColumns = 10;
inline constexpr std::uint16_t kDefaultColWidth = 64;
// A width field of the notes file has four digits.
inline constexpr std::uint16_t kMaxColWidth = 9999;

struct TNotePage {
    PageLines Lines;           // TABs and empty lines allowed
    std::uint8_t AsTable = 0;  // 0: shown as text; anything else: as a table
    std::array<std::uint16_t, kNoteColumns> ColWidths{};  // columns 1 to 10
};

using NotePageRef = std::unique_ptr<TNotePage>;

// No lines, shown as text, every column 64 wide.
NotePageRef NewPage();
// Releases the page and leaves the reference empty; an empty reference is left alone.
void FreePage(NotePageRef& page);

// One table row: index = column number. Column 0 is the fixed column and never
// holds anything the page keeps.
using TableRow = std::array<std::string, kNoteColumns + 1>;
// Row 0 is the heading row (the page's first line), body rows from 1.
using Table = std::vector<TableRow>;

// Field k of the line into column k. Only ten fields have a column: the tenth
// cell keeps the rest of the line, TABs included, so that joining gives it back.
TableRow SplitLine(std::string_view line);
// Columns 1 to the last non-empty one, TAB between neighbours; empty when all are.
std::string JoinRow(const TableRow& row);

// At least the heading and two body rows, and one row more than there are lines.
int TableRowCount(std::size_t lineCount);

// The line (from 0) that holds a 0-based caret, counting each line end as CR LF.
int CaretLine(const PageLines& lines, long caret);

struct GridFromText {
    Table Rows;
    int Row = 1;  // the current row; the current column is 1
};
// The page's lines into the table; the caret's line becomes the current row,
// never the heading row and never past the last row.
GridFromText TextToGrid(const PageLines& lines, long caret);

struct TextFromGrid {
    PageLines Lines;
    long Caret = 0;                // 0-based, at the start of the current row's line
    std::optional<int> FindStart;  // 1-based, the start of the row below the current one
};
// JoinRow of every row. Empty rows are held back and written only when a filled
// row follows, so empty rows at the end give no lines.
TextFromGrid GridToText(const Table& rows, int currentRow);

}  // namespace quimb
