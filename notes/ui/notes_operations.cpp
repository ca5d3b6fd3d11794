// The table and text operations of the notes page: the tool bar's and pmNotes's
// handlers on the view that is showing. The rules are the core's
// (notes/table_operations.h); here they meet the widgets, the clipboard and the
// user's locale.
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "notes/table_operations.h"
#include "notes/ui/notes_grid.h"
#include "notes/ui/notes_memo.h"
#include "notes/ui/notes_page.h"
#include "text/cp1250.h"

namespace quimb {

char TNotesPage::DecimalSeparator() const {
    // The core takes the separator as a single char, so one that does not come out as exactly one
    // byte gives way to "."; a locale with a decimal comma yields ",".
    const std::string separator = ToCp1250(QLocale().decimalPoint());
    return separator.size() == 1 ? separator[0] : '.';
}

// Has to follow each change made directly in Rows(): the model cannot notice such a change by
// itself, and the page would not count as edited.
void TNotesPage::GridChanged() {
    pageEdited_ = true;
    NotesGrid->GridModel()->RowsChanged();
}

void TNotesPage::InsertClick() {
    if (!TableView())
        return;
    // Stores the text of an open editor first. Otherwise it would be missing from the operation,
    // or end up in whichever row has moved to its place.
    NotesGrid->EndEditing();
    InsertRow(NotesGrid->Rows(), NotesGrid->Row());
    GridChanged();
}

void TNotesPage::DeleteClick() {
    if (!TableView())
        return;
    NotesGrid->EndEditing();
    // Asked after the editor is closed, so a refusal still keeps what was typed and leaves the row
    // alone.
    if (!Ask(ToCp1250(tr("Do you want to Delete this Row ?"))))
        return;
    DeleteRow(NotesGrid->Rows(), NotesGrid->Row());
    GridChanged();
}

void TNotesPage::SortButtonClick() {
    if (!TableView())
        return;
    NotesGrid->EndEditing();
    SortRows(NotesGrid->Rows(), NotesGrid->Row(), NotesGrid->Col());
    GridChanged();
}

void TNotesPage::SumButtonClick() {
    if (!TableView())
        return;
    NotesGrid->EndEditing();
    // Only a sum that reports success marks the page as edited and refreshes the grid.
    if (SumColumn(NotesGrid->Rows(), NotesGrid->Row(), NotesGrid->Col(), DecimalSeparator()))
        GridChanged();
}

void TNotesPage::ProductButtonClick() {
    if (!TableView())
        return;
    NotesGrid->EndEditing();
    if (MultiplyRow(NotesGrid->Rows(), NotesGrid->Row(), NotesGrid->Col(), DecimalSeparator()))
        GridChanged();
}

void TNotesPage::ChangeCaseButtonClick() {
    if (!pageShown_)
        return;
    if (TableView()) {
        NotesGrid->EndEditing();
        const int row = NotesGrid->Row(), col = NotesGrid->Col();
        // Without a current cell both numbers can be 0, which would point at the heading row or
        // the fixed column.
        if (row < 1 || col < 1)
            return;
        std::string& cell = NotesGrid->Rows()[std::size_t(row)][std::size_t(col)];
        cell = ChangeCase(cell);
        GridChanged();
        return;
    }
    QTextCursor cursor = NotesMemo->textCursor();
    // With nothing selected, the word at the caret is selected first, and from there both cases go
    // the same way.
    if (!cursor.hasSelection()) {
        const TextSelection word =
            SelectWordAtCaret(ToCp1250(NotesMemo->toPlainText()), cursor.position());
        cursor.setPosition(int(word.Start));
        cursor.setPosition(int(word.Start + word.Length), QTextCursor::KeepAnchor);
    }
    // insertText replaces the selection and leaves the caret behind it, so the start is kept to
    // select the text again; a second click then works on the same text.
    const int start = cursor.selectionStart();
    // Line breaks as "\n", which ChangeCase leaves alone, rather than the cursor's
    // paragraph separators.
    const QString text = cursor.selection().toPlainText();
    cursor.insertText(FromCp1250(ChangeCase(ToCp1250(text))));
    cursor.setPosition(start);
    cursor.setPosition(start + int(text.size()), QTextCursor::KeepAnchor);
    NotesMemo->setTextCursor(cursor);
}

void TNotesPage::ClearCutCopy(int what) {
    if (!pageShown_)
        return;
    // The table tests the clear and copy bits one by one, since a call may ask for both, while the
    // memo compares the whole value and leaves each case to one call of the widget.
    if (TableView()) {
        const std::string collected =
            quimb::ClearCutCopy(NotesGrid->Rows(), NotesGrid->Selection(), what);
        if (what & kClear)
            GridChanged();
        // When nothing was collected, the clipboard keeps what it held.
        if ((what & kCopy) && !collected.empty())
            QApplication::clipboard()->setText(FromCp1250(collected));
        return;
    }
    if (what == kCut)
        NotesMemo->cut();
    else if (what == kCopy)
        NotesMemo->copy();
    else if (what == kClear)
        NotesMemo->textCursor().removeSelectedText();
}

void TNotesPage::CutClick() {
    ClearCutCopy(kCut);
}

void TNotesPage::CopyClick() {
    ClearCutCopy(kCopy);
}

void TNotesPage::PasteClick() {
    if (!pageShown_)
        return;
    if (!TableView()) {
        // paste ends in the memo's insertFromMimeData, so the text is cleaned there.
        NotesMemo->paste();
        return;
    }
    const int row = NotesGrid->Row(), col = NotesGrid->Col();
    if (row < 1 || col < 1)
        return;
    PasteIntoTable(NotesGrid->Rows(), col, row, ToCp1250(QApplication::clipboard()->text()));
    GridChanged();
}

void TNotesPage::PasteDateClick() {
    if (!pageShown_)
        return;
    // TodayText may be unset, in which case the date is an empty text.
    const std::string today = TodayText ? TodayText() : std::string();
    if (!TableView()) {
        // insertPlainText goes past the memo's cleaning, but a text made from Windows-1250 bytes
        // needs none.
        NotesMemo->insertPlainText(FromCp1250(today));
        return;
    }
    const int row = NotesGrid->Row(), col = NotesGrid->Col();
    if (row < 1 || col < 1)
        return;
    NotesGrid->Rows()[std::size_t(row)][std::size_t(col)] = today;
    GridChanged();
}

void TNotesPage::mUndoClick() {
    // Only the memo keeps an undo history; with the table showing, this does nothing.
    if (!TableView())
        NotesMemo->undo();
}

}  // namespace quimb
