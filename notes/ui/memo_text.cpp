/*
 * Converts between the page's Windows-1250 lines and the memo's Unicode text, and between the two
 * ways of counting a caret. Joining and splitting are done on the bytes, with one conversion of
 * the whole text before or after. The caret functions measure the blocks of the document as it
 * stands, so a position is good only until the text changes.
 */
#include "notes/ui/memo_text.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "text/cp1250.h"

namespace quimb {

QString MemoTextFromLines(const PageLines& lines) {
    std::string bytes;
    bytes.reserve(lines.Bytes().size() + lines.size());
    for (std::string_view line : lines) {
        bytes += line;
        bytes += '\n';
    }
    return FromCp1250(bytes);
}

PageLines LinesFromMemoText(const QString& text) {
    const std::string bytes = ToCp1250(text);
    const std::string_view rest(bytes);
    PageLines lines;
    lines.reserve(std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1, bytes.size());
    std::size_t start = 0;
    // A closing break leaves start at the end of the text, so no extra line is added: "a\n" gives
    // one line, "a\n\n" gives "a" and "".
    while (start < rest.size()) {
        const std::size_t end = rest.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(rest.substr(start));
            break;
        }
        lines.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

long FileCaret(const QTextDocument& document, int memoPosition) {
    // characterCount includes the separator that closes the last block: "ab\ncd" counts 6, and its
    // last caret position is 5.
    const int last = std::max(document.characterCount() - 1, 0);
    const int position = std::clamp(memoPosition, 0, last);
    // Each block before the caret's ends in one break in the memo, two in the file.
    return long(position) + document.findBlock(position).blockNumber();
}

int MemoCaret(const QTextDocument& document, long fileCaret) {
    if (fileCaret <= 0)
        return 0;
    long fileStart = 0;
    QTextBlock block = document.begin();
    for (; block.isValid(); block = block.next()) {
        const long length = block.length() - 1;  // without its break
        if (fileCaret <= fileStart + length)
            return block.position() + int(fileCaret - fileStart);
        // For "ab\ncd" and file caret 4, the first block moves fileStart to 2 + 2 = 4, and the
        // second, at memo position 3, returns 3 + 0.
        fileStart += length + 2;
        if (fileCaret < fileStart)  // between the CR and the LF
            return block.position() + int(length);
    }
    return std::max(document.characterCount() - 1, 0);
}

bool NeedsCp1250Clean(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x80 && (text[i].isSurrogate() || UnicodeToCp1250(u) < 0))
            return true;
    }
    return false;
}

QString Cp1250Clean(const QString& text) {
    return NeedsCp1250Clean(text) ? FromCp1250(ToCp1250(text)) : text;
}

}  // namespace quimb
