/*
 * Answers the questions of a ContactSource from the widgets of a notes page. It keeps only a
 * reference, so the page must outlive it, and each call reads the widgets afresh. Text and caret
 * use the same count, which makes the caret an offset into PageText.
 */
#include "notes/ui/notes_contacts.h"

#include "notes/ui/notes_grid.h"
#include "notes/ui/notes_memo.h"
#include "notes/ui/notes_page.h"

namespace quimb {

bool NotesPageContacts::ShowsTable() const {
    return page_.TableView();
}

std::string NotesPageContacts::PageText() const {
    // As the file holds it: every line ends in CR LF, as the caret counts them.
    const PageLines lines = page_.NotesMemo->Lines();
    std::string text;
    text.reserve(lines.Bytes().size() + 2 * lines.size());
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

long NotesPageContacts::PageCaret() const {
    return page_.NotesMemo->Caret();
}

void NotesPageContacts::PlaceCaret(long caret) {
    page_.NotesMemo->SetCaret(caret);
}

std::string NotesPageContacts::Cell(int col) const {
    const int row = page_.NotesGrid->Row();
    // Row and Col give 0 when no cell is current, so that case ends here with an empty text, and
    // the heading row is never read.
    if (row < 1 || row >= page_.NotesGrid->RowCount() || col < 1 || col > kNoteColumns)
        return {};
    return page_.NotesGrid->Rows()[std::size_t(row)][std::size_t(col)];
}

std::string NotesPageContacts::CurrentCell() const {
    return Cell(page_.NotesGrid->Col());
}

std::string NotesPageContacts::FirstCellOfCurrentRow() const {
    return Cell(1);
}

int NotesPageContacts::CurrentColumn() const {
    return page_.NotesGrid->Col();
}

}  // namespace quimb
