/*
 * A plain text editor that lets text in only as Windows-1250 can hold it. Typed keys, input
 * methods and pasted text arrive by three separate ways, and each is cleaned before the base class
 * or the document gets it. Lines and SetLines, Caret and SetCaret translate between the document
 * and the page's own form.
 */
#include "notes/ui/notes_memo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>

#include "notes/ui/memo_text.h"
#include "notes/ui/notes_page.h"

namespace quimb {

TNotesMemo::TNotesMemo(TNotesPage* page, QWidget* parent) : QPlainTextEdit(parent), page_(page) {
    setTabChangesFocus(false);  // TAB types a TAB
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

PageLines TNotesMemo::Lines() const {
    // The raw text: toPlainText would turn every no-break space of the page into a plain
    // one, changing bytes the user never touched.
    QString text = document()->toRawText();
    // The raw text marks the end of a block with a paragraph separator, while LinesFromMemoText
    // splits at "\n" only.
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return LinesFromMemoText(text);
}

void TNotesMemo::SetLines(const PageLines& lines) {
    setPlainText(MemoTextFromLines(lines));
}

long TNotesMemo::Caret() const {
    return FileCaret(*document(), textCursor().position());
}

void TNotesMemo::SetCaret(long fileCaret) {
    // textCursor returns a copy, so the new position counts only once it is set back.
    QTextCursor cursor = textCursor();
    cursor.setPosition(MemoCaret(*document(), fileCaret));
    setTextCursor(cursor);
}

void TNotesMemo::SetWordWrap(bool on) {
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Wrapped text never needs the horizontal bar.
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void TNotesMemo::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText())
        return;
    insertPlainText(Cp1250Clean(source->text()));
}

void TNotesMemo::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // insertPlainText does not look at the read-only state, so it is tested here; a key that needs
    // no cleaning takes the usual way.
    if (!text.isEmpty() && !(event->modifiers() & Qt::ControlModifier) && NeedsCp1250Clean(text) &&
        !isReadOnly()) {
        insertPlainText(Cp1250Clean(text));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TNotesMemo::inputMethodEvent(QInputMethodEvent* event) {
    if (!NeedsCp1250Clean(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // Only the committed text is replaced. The preedit text is still being composed and not yet
    // part of the document, and the replacement range must go along or the wrong characters would
    // be overwritten.
    QInputMethodEvent clean(event->preeditString(), event->attributes());
    clean.setCommitString(Cp1250Clean(event->commitString()), event->replacementStart(),
                          event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&clean);
}

void TNotesMemo::mousePressEvent(QMouseEvent* event) {
    // Kept from the base class, so the press leaves the caret and selection to the page.
    if (event->button() == Qt::RightButton) {
        page_->NotesMemoMouseDown(event->position().toPoint());
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

}  // namespace quimb
