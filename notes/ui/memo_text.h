// Where the memo and the page meet, and the only place: the page's lines as the
// memo's text and back, and caret positions between the memo's count (a line
// break is one character) and the page's, which is the file's (CR LF, two).
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "notes/page_lines.h"

class QTextDocument;

namespace quimb {

// Every line followed by a line break, so that a page of one empty line and an
// empty page stay apart: "a", "" shows as "a\n\n".
QString MemoTextFromLines(const PageLines& lines);
// The memo's text back as lines: split at the line breaks; the piece after the
// last break is a line only when it is not empty.
PageLines LinesFromMemoText(const QString& text);

// The memo's caret (0-based, a line break counted once) as the page counts it.
long FileCaret(const QTextDocument& document, int memoPosition);
// A page position as the memo's caret; a position inside a CR LF or past the
// end goes to the end of its line or of the text.
int MemoCaret(const QTextDocument& document, long fileCaret);

// What the page will hold of a text typed or pasted: characters Windows-1250
// cannot hold become "?" (a surrogate pair counts as one character).
QString Cp1250Clean(const QString& text);
// True when Cp1250Clean would change the text.
bool NeedsCp1250Clean(const QString& text);

}  // namespace quimb
