// Lines out of a file read in pieces: a line cut by the end of a piece is joined, a CR LF
// cut between two pieces is one line end, and the byte 26 (the old end-of-file mark) ends
// the text. Line ends as LineScanner reads them.
#pragma once

#include <string>
#include <string_view>

#include "files/line_scanner.h"

namespace quimb {

class PieceLines {
  public:
    // Calls line(std::string_view) for every whole line of the piece up to the end-of-file
    // byte. False when that byte stands before anything but more of them and line ends:
    // the text after it would be lost, so the file cannot count as read.
    template <class Line>
    bool Feed(std::string_view bytes, Line&& line) {
        if (ended_)
            return OnlyTrailing(bytes);
        bool understood = true;
        if (std::size_t end = bytes.find('\x1a'); end != std::string_view::npos) {
            understood = OnlyTrailing(bytes.substr(end));
            bytes = bytes.substr(0, end);
            ended_ = true;
        }
        // The LF of a CR LF cut by the end of the last piece.
        if (afterCr_ && !bytes.empty()) {
            if (bytes[0] == '\n')
                bytes.remove_prefix(1);
            afterCr_ = false;
        }
        LineScanner lines(bytes);
        std::string_view text;
        bool lineEnded = false;
        while (lines.Next(text, lineEnded)) {
            if (!lineEnded) {
                partial_.append(text);
                break;
            }
            if (partial_.empty()) {
                line(text);
            } else {
                partial_.append(text);
                line(std::string_view(partial_));
                partial_.clear();
            }
        }
        if (lines.EndedOnCr())
            afterCr_ = true;
        return understood;
    }

    // The last line, when the text did not end with a line end.
    template <class Line>
    void Finish(Line&& line) {
        if (!partial_.empty())
            line(std::string_view(partial_));
        partial_.clear();
    }

  private:
    static bool OnlyTrailing(std::string_view bytes) {
        return bytes.find_first_not_of("\x1a\r\n") == std::string_view::npos;
    }

    std::string partial_;   // a line cut by the end of a piece
    bool afterCr_ = false;  // the last piece ended with a CR
    bool ended_ = false;
};

}  // namespace quimb
