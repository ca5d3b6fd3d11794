/*
 * Converts a notes page between lines of text with TABs and table rows, and creates and frees
 * pages. SplitLine and JoinRow handle one line each; TextToGrid and GridToText apply them to a
 * whole page and carry the caret's place across as a row or a text position. Columns count from 1,
 * rows and lines from 0.
 */
#include "notes/note_page.h"

#include <algorithm>

namespace quimb {

NotePageRef NewPage() {
    auto page = std::make_unique<TNotePage>();
    page->ColWidths.fill(kDefaultColWidth);
    return page;
}

void FreePage(NotePageRef& page) {
    page.reset();
}

TableRow SplitLine(std::string_view line) {
    TableRow row;
    std::size_t start = 0;
    for (int column = 1; column <= kNoteColumns; ++column) {
        const std::size_t tab = line.find('\t', start);
        // The last column takes all the rest, further TABs included, so no text is lost.
        if (tab == std::string_view::npos || column == kNoteColumns) {
            row[column] = line.substr(start);
            break;
        }
        row[column] = line.substr(start, tab - start);
        start = tab + 1;
    }
    return row;
}

std::string JoinRow(const TableRow& row) {
    // Empty cells at the end leave no TABs, while those between filled cells keep theirs; a wholly
    // empty row gives an empty line.
    int last = kNoteColumns;
    while (last >= 1 && row[last].empty()) --last;
    std::string line;
    for (int column = 1; column <= last; ++column) {
        if (column > 1)
            line += '\t';
        line += row[column];
    }
    return line;
}

int TableRowCount(std::size_t lineCount) {
    // One spare row follows the text, and there are at least three: 0 or 2 lines give 3 rows, 5
    // lines give 6.
    return int(std::max<std::size_t>(lineCount + 1, 3));
}

int CaretLine(const PageLines& lines, long caret) {
    long start = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        start += long(lines[i].size()) + 2;
        if (caret < start)
            return int(i);
    }
    return lines.empty() ? 0 : int(lines.size()) - 1;
}

GridFromText TextToGrid(const PageLines& lines, long caret) {
    GridFromText grid;
    grid.Rows.resize(std::size_t(TableRowCount(lines.size())));
    for (std::size_t i = 0; i < lines.size(); ++i) grid.Rows[i] = SplitLine(lines[i]);
    int r = CaretLine(lines, caret);
    if (r == 0)
        r = 1;
    if (r >= int(grid.Rows.size()))
        r = int(grid.Rows.size()) - 1;
    grid.Row = r;
    return grid;
}

TextFromGrid GridToText(const Table& rows, int currentRow) {
    TextFromGrid text;
    long length = 0;  // of the text so far, each line with its CR LF
    std::size_t heldBack = 0;
    for (int r = 0; r < int(rows.size()); ++r) {
        std::string line = JoinRow(rows[std::size_t(r)]);
        if (r == currentRow)
            text.Caret = length;
        if (r == currentRow + 1)
            text.FindStart = int(length + 1);
        if (line.empty()) {
            ++heldBack;
            continue;
        }
        // Blank rows are written only once a filled row follows, so those at the end vanish. For
        // "ab", "", "cd" the length goes from 4 to 4 + 2 + 4 = 10.
        length += long(heldBack) * 2 + long(line.size()) + 2;
        for (; heldBack > 0; --heldBack) text.Lines.push_back({});
        text.Lines.push_back(line);
    }
    return text;
}

}  // namespace quimb
