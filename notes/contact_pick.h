// Picking a telephone number or an e-mail address out of a notes page, and the
// history of what was dialled or mailed. Texts are the page's Windows-1250 bytes;
// caret positions count from 0 with a line end counting two (CR LF), as the file does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quimb {

// Blank, "(", ")", "-" and the digits: nothing else (no "+", no "/", no letters).
bool IsPhoneChar(char c);

struct PhonePick {
    std::string Number;  // as picked, blanks and brackets included
    std::string Label;   // the text before the number on its line, after the last TAB
};

// The run of phone characters around the caret of a text page (a blank before the
// digits belongs to it), with its label; the number is empty when the run holds
// anything but phone characters (a caret after a word picks that word's next char).
PhonePick PickPhoneInText(std::string_view text, long caret);

// A table cell: its text is the number; the label is column 1 of the same row when
// the cell stands right of it.
PhonePick PickPhoneInCell(std::string_view cell, std::string_view firstColumn, int column);

// 3 to 25 characters, all of them phone characters.
bool IsValidPhoneNumber(std::string_view number);

// At least 6 characters with an "@" and a "." somewhere; nothing else is judged.
bool IsValidEmailAddress(std::string_view address);

// The address run at the caret of a text page: the run of characters above the
// blank that touches the caret (angle brackets and commas stay with it).
std::string PickEmailInText(std::string_view text, long caret);

// "tel:" needs the digits only; the history keeps the number as picked.
std::string DialableDigits(std::string_view number);

// Ten newest first; an entry whose caption is already there keeps its place.
class ContactHistory {
  public:
    static constexpr std::size_t kMaxEntries = 10;
    // True when the caption was added.
    bool Add(const std::string& caption);
    const std::vector<std::string>& Captions() const { return captions_; }
    // What an entry dials or mails: its caption up to the first TAB.
    static std::string Target(std::string_view caption);

  private:
    std::vector<std::string> captions_;
};

}  // namespace quimb
