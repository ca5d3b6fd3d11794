// The operations of the notes tool bar on the page being shown: on the table
// (rows and columns as in note_page.h: column 1 to 10, row 0 the heading) or on
// the text with its caret. The desktop hands in what it owns: the regional
// decimal separator, the clipboard's text, the user's answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "notes/note_page.h"

namespace quimb {

// Empties every cell of the row, column 0 included.
void ClearGridRow(Table& table, int row);
// An empty row at `row`; the rows from there on move one down.
void InsertRow(Table& table, int row);
// The rows below move one up. The heading row is never deleted, and a table
// left without a body row gets an empty one, so there is always a cell to stand on.
void DeleteRow(Table& table, int row);

// Sorts the body rows by `column`. Numeric when the cell at (row, column) is an
// integer written plainly (no plus sign, no leading zeros, no blanks), else by
// text with "a" to "z" folded. Empty keys go last; equal keys keep their order.
void SortRows(Table& table, int row, int column);

// The value of a cell when it is a number: optional blanks, an optional sign,
// digits with at most one decimal separator, an optional exponent.
std::optional<double> CellNumber(std::string_view text, char decimalSeparator);
bool IsNumber(std::string_view text, char decimalSeparator);

// The numbers above (row, column), up to the first cell that is not one, summed
// into it. False, and nothing changed, when the cell above is not a number.
bool SumColumn(Table& table, int row, int column, char decimalSeparator);
// The numbers left of (row, column), up to the first that is not one, multiplied
// into it. False, and nothing changed, when the cell on the left is not a number.
bool MultiplyRow(Table& table, int row, int column, char decimalSeparator);

// small -> Title -> CAPITAL -> small; only "a" to "z" and "A" to "Z" are letters.
std::string ChangeCase(std::string_view text);

struct TextSelection {
    long Start = 0;  // 0-based
    long Length = 0;
};
// The run of characters above the blank (TAB, CR and LF are blanks) that touches
// the caret; empty at the caret when it stands between blanks.
TextSelection SelectWordAtCaret(std::string_view text, long caret);

struct CellRange {
    int Left = 1, Top = 1, Right = 1, Bottom = 1;  // inclusive
};
enum ClearCutCopyWhat { kClear = 1, kCopy = 2, kCut = 3 };
// The range row by row, TAB between cells and CR LF between rows; with clear
// (kClear, kCut) each cell is emptied after it is collected. The caller puts a
// non-empty result on the clipboard for copy and cut.
std::string ClearCutCopy(Table& table, CellRange range, int what);

// Lays the clipboard text down from (column, row): TAB steps right, a line break
// starts the next row at `column`, the table grows at the bottom, and a block
// reaching the last row leaves an empty row below it. Pieces right of column 10
// have no cell and are left out; a text ending in a line break leaves the cell
// below the block as it was.
void PasteIntoTable(Table& table, int column, int row, std::string_view clipboard);

}  // namespace quimb
