// The text view of the notes page. The TAB key types a TAB; what is typed or
// pasted enters as the page will hold it (Windows-1250, "?" for what it cannot
// hold), so the screen never shows what the file would not keep. Lines and caret
// cross to the page through memo_text.h only.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "notes/page_lines.h"

namespace quimb {

class TNotesPage;

class TNotesMemo : public QPlainTextEdit {
    Q_OBJECT
  public:
    TNotesMemo(TNotesPage* page, QWidget* parent);

    PageLines Lines() const;
    void SetLines(const PageLines& lines);
    // The caret as the page counts it: each line break CR LF.
    long Caret() const;
    void SetCaret(long fileCaret);
    void ScrollToCaret() { ensureCursorVisible(); }

    bool WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }
    void SetWordWrap(bool on);

  protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    TNotesPage* page_;
};

}  // namespace quimb
