/*
 * Edits a notes table held as rows of text cells: inserts, deletes and sorts rows, totals columns
 * and rows, and moves blocks of cells to and from clipboard text. Row 0 stays first through
 * deleting and sorting and is left out of sums and products; cell columns count from 1 to
 * kNoteColumns. The arithmetic reads its cells through CellNumber, which decides what counts as a
 * number. Two further helpers work on plain text, changing its case and finding the word at a
 * caret.
 */
#include "notes/table_operations.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "text/number_format.h"
#include "text/text_helpers.h"

namespace quimb {

namespace {

// Row 0 passes but column 0 does not; callers that must keep off row 0 test for it themselves.
bool ValidCell(const Table& table, int row, int column) {
    return row >= 0 && row < int(table.size()) && column >= 1 && column <= kNoteColumns;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// ASCII only: a byte of any other character is neither small nor capital.
bool IsSmall(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

}  // namespace

void ClearGridRow(Table& table, int row) {
    if (row >= 0 && row < int(table.size()))
        table[std::size_t(row)] = TableRow{};
}

void InsertRow(Table& table, int row) {
    // A negative row inserts at the very top and one past the end appends.
    row = std::clamp(row, 0, int(table.size()));
    table.insert(table.begin() + row, TableRow{});
}

void DeleteRow(Table& table, int row) {
    if (row < 1 || row >= int(table.size()))
        return;
    table.erase(table.begin() + row);
    // At least one row stays below row 0, so deleting the last such row leaves an empty one in its
    // place.
    if (table.size() < 2)
        table.resize(2);
}

void SortRows(Table& table, int row, int column) {
    // With fewer than three rows there is at most one below row 0 and nothing to order.
    if (!ValidCell(table, row, column) || table.size() < 3)
        return;
    const std::string& t = table[std::size_t(row)][std::size_t(column)];
    // The given cell decides for the whole column: rows are compared as numbers only if its text
    // survives the trip to an integer and back unchanged.
    const bool numeric = !t.empty() && t == IntToText(TextToInt(t));

    // What is compared is prepared once per row; the index tells where the row stood, so whole
    // rows are moved only after sorting.
    struct Key {
        bool empty;
        std::int32_t number;
        std::string text;
        std::size_t row;
    };
    std::vector<Key> keys;
    keys.reserve(table.size() - 1);
    for (std::size_t r = 1; r < table.size(); ++r) {
        const std::string& cell = table[r][std::size_t(column)];
        Key key{cell.empty(), 0, {}, r};
        if (numeric) {
            key.number = TextToInt(cell);
        } else {
            key.text = cell;
            // Capitals throughout make the order ignore ASCII case; the cell itself keeps its
            // spelling.
            for (char& c : key.text) c = AsciiUpper(c);
        }
        keys.push_back(std::move(key));
    }
    // Any stable sort gives the order of the neighbour-swapping passes.
    std::stable_sort(keys.begin(), keys.end(), [numeric](const Key& a, const Key& b) {
        // Empty cells go last in either mode. Two empty ones compare equal and so keep their
        // order.
        if (a.empty || b.empty)
            return !a.empty && b.empty;
        // std::string compares bytes as unsigned values, a prefix first.
        return numeric ? a.number < b.number : a.text < b.text;
    });
    Table sorted;
    sorted.reserve(table.size());
    sorted.push_back(std::move(table[0]));
    // Each index occurs in one key, so no row is moved from twice.
    for (const Key& key : keys) sorted.push_back(std::move(table[key.row]));
    table = std::move(sorted);
}

// Accepts spaces around an optional sign, digits with an optional separator, and an exponent. With
// a comma as separator, " -,5e2 " is rebuilt as "0.5e2" and gives -50, while "1.5" is refused at
// the point.
std::optional<double> CellNumber(std::string_view text, char decimalSeparator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    // The sign is kept apart because from_chars does not take a leading plus.
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string number;  // rebuilt in the form from_chars reads, whatever the separator
    const std::size_t intStart = i;
    while (i < n && IsDigit(text[i])) ++i;
    bool digits = i > intStart;
    number.append(text.substr(intStart, i - intStart));
    if (i < n && text[i] == decimalSeparator) {
        ++i;
        const std::size_t fracStart = i;
        while (i < n && IsDigit(text[i])) ++i;
        // Digits on one side of the separator are enough; a separator alone is no number.
        digits = digits || i > fracStart;
        number += '.';
        number.append(text.substr(fracStart, i - fracStart));
    }
    if (!digits)
        return std::nullopt;
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    // Done before the exponent is added, so "5," becomes "5.0" and may still be followed by "e2".
    if (number.back() == '.')
        number += '0';
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        number += 'e';
        if (i < n && (text[i] == '+' || text[i] == '-'))
            number += text[i++];
        const std::size_t expStart = i;
        while (i < n && IsDigit(text[i])) ++i;
        // An "e" without digits after it makes the whole cell text.
        if (i == expStart)
            return std::nullopt;
        number.append(text.substr(expStart, i - expStart));
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A value outside the range of double, such as 1e999, is refused too.
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return negative ? -value : value;
}

bool IsNumber(std::string_view text, char decimalSeparator) {
    return CellNumber(text, decimalSeparator).has_value();
}

// Writes into the cell the sum of the unbroken run of numbers directly above it. With "x", "2",
// "3" in rows 1 to 3, row 4 gets 5: the "x" ends the run.
bool SumColumn(Table& table, int row, int column, char decimalSeparator) {
    if (!ValidCell(table, row, column) || row <= 1)
        return false;
    // Without a number just above, nothing is written and the cell keeps its text.
    if (!IsNumber(table[std::size_t(row - 1)][std::size_t(column)], decimalSeparator))
        return false;
    double sum = 0;
    for (int r = row - 1; r >= 1; --r) {
        const auto value = CellNumber(table[std::size_t(r)][std::size_t(column)], decimalSeparator);
        if (!value)
            break;
        sum += *value;
    }
    table[std::size_t(row)][std::size_t(column)] = FormatGeneral(sum, decimalSeparator);
    return true;
}

// The same along a row: multiplies the unbroken run of numbers to the left of the cell, down to
// column 1.
bool MultiplyRow(Table& table, int row, int column, char decimalSeparator) {
    if (!ValidCell(table, row, column) || row < 1 || column <= 1)
        return false;
    TableRow& cells = table[std::size_t(row)];
    if (!IsNumber(cells[std::size_t(column - 1)], decimalSeparator))
        return false;
    // One is the neutral start, so a single number to the left is simply repeated.
    double product = 1;
    for (int c = column - 1; c >= 1; --c) {
        const auto value = CellNumber(cells[std::size_t(c)], decimalSeparator);
        if (!value)
            break;
        product *= *value;
    }
    cells[std::size_t(column)] = FormatGeneral(product, decimalSeparator);
    return true;
}

// Steps through three forms on repeated calls: "ana maria" becomes "Ana Maria", then "ANA MARIA",
// then "ana maria" again.
std::string ChangeCase(std::string_view text) {
    std::string out(text);
    const bool small = std::any_of(out.begin(), out.end(), IsSmall);
    const bool capital = std::any_of(out.begin(), out.end(), IsCapital);
    if (small && !capital) {
        bool wordStart = true;
        for (char& c : out) {
            const bool letter = IsSmall(c) || IsCapital(c);
            if (letter)
                c = wordStart ? AsciiUpper(c) : c;
            // Anything but an ASCII letter ends a word, so "o'neil" becomes "O'Neil".
            wordStart = !letter;
        }
    } else if (capital && !small) {
        for (char& c : out)
            if (IsCapital(c))
                c = char(c + 32);
    } else {
        for (char& c : out) c = AsciiUpper(c);
    }
    return out;
}

// A word is a run of bytes above 32, punctuation included. In "ab cd" caret 2, just behind the
// "b", gives start 0 and length 2; between two spaces the length is 0.
TextSelection SelectWordAtCaret(std::string_view text, long caret) {
    const long n = long(text.size());
    long start = std::clamp(caret, 0L, n);
    // Read as unsigned, or bytes from 128 up could count as negative and break words with other
    // letters.
    auto above = [&](long i) { return static_cast<unsigned char>(text[std::size_t(i)]) > 32; };
    while (start > 0 && above(start - 1)) --start;
    long end = start;
    while (end < n && above(end)) ++end;
    return {start, end - start};
}

// Returns the cells with tabs between columns and CR LF between rows, none after the last. The
// range is cut to the table first, and cells are emptied only if kClear is set.
std::string ClearCutCopy(Table& table, CellRange range, int what) {
    std::string collected;
    const int top = std::max(range.Top, 0);
    const int bottom = std::min(range.Bottom, int(table.size()) - 1);
    const int left = std::max(range.Left, 1);
    const int right = std::min(range.Right, kNoteColumns);
    for (int r = top; r <= bottom; ++r) {
        if (r > top)
            collected += "\r\n";
        for (int c = left; c <= right; ++c) {
            if (c > left)
                collected += '\t';
            std::string& cell = table[std::size_t(r)][std::size_t(c)];
            collected += cell;
            if (what & kClear)
                cell.clear();
        }
    }
    return collected;
}

// Lays the text out from the given cell: a tab goes one column right, a line feed to the next row
// at the starting column. "a\tb\r\nc" at row 1, column 1 puts "a" and "b" in row 1 and "c" under
// "a".
void PasteIntoTable(Table& table, int column, int row, std::string_view clipboard) {
    if (!ValidCell(table, row, column))
        return;
    int c = column;
    int r = row;
    std::string piece;
    auto store = [&] {
        // Pieces past the last column are dropped, while an empty piece still overwrites its cell.
        if (c <= kNoteColumns)
            table[std::size_t(r)][std::size_t(c)] = piece;
        piece.clear();
    };
    auto nextRow = [&] {
        c = column;
        ++r;
        // The table grows as needed, so store always has a row to write to, and an empty row may
        // remain below the pasted block.
        if (r >= int(table.size()))
            table.emplace_back();
    };
    bool endsWithLineBreak = false;
    for (char ch : clipboard) {
        // Unsigned, so that bytes from 128 up count as text and not as control characters.
        const auto code = static_cast<unsigned char>(ch);
        if (code >= 32) {
            piece += ch;
            endsWithLineBreak = false;
        } else if (ch == '\r') {
            continue;
        } else {
            store();
            endsWithLineBreak = ch == '\n';
            if (ch == '\n')
                nextRow();
            else if (ch == '\t')
                ++c;
        }
    }
    // The end of the text counts as a line break, unless it is one already: then
    // the cell below the block keeps what it holds.
    if (!endsWithLineBreak) {
        store();
        nextRow();
    }
}

}  // namespace quimb
