/*
 * Scans outward from the caret for a telephone number with its label or for an e-mail run, and
 * keeps a short history of captions. The pick functions only gather text, so a result may be empty
 * or too short; the validity checks are separate calls. Only ContactHistory holds state.
 */
#include "notes/contact_pick.h"

#include <algorithm>

#include "notes/table_operations.h"

namespace quimb {

bool IsPhoneChar(char c) {
    return c == ' ' || c == '(' || c == ')' || c == '-' || (c >= '0' && c <= '9');
}

PhonePick PickPhoneInText(std::string_view text, long caret) {
    // Positions as in the text's own count from 1: p is the character after the caret.
    const long length = long(text.size());
    const auto at = [&](long pos) { return text[std::size_t(pos - 1)]; };
    long p = std::clamp(caret, 0L, length) + 1;
    while (p > 1 && IsPhoneChar(at(p - 1))) --p;
    // The character at p is taken without a test, so it may be a TAB or a letter; the all_of check
    // below then empties the number.
    long e = p;
    while (e < length && IsPhoneChar(at(e + 1))) ++e;

    PhonePick pick;
    if (p <= length)
        pick.Number.assign(text.substr(std::size_t(p - 1), std::size_t(e - p + 1)));

    if (p > 1) {
        long m = p - 1;
        while (m > 0 && (at(m) == ' ' || at(m) == '\t')) --m;
        // Stops after a control character such as TAB or LF. The cast keeps Windows-1250 letters
        // above 127 from comparing as negative where char is signed.
        long b = m;
        while (b > 1 && static_cast<unsigned char>(at(b - 1)) >= 32) --b;
        // b equals m for a single character or a line end just before the number, so neither
        // becomes a label.
        if (b < m)
            pick.Label.assign(text.substr(std::size_t(b - 1), std::size_t(m - b + 1)));
    }
    if (!std::all_of(pick.Number.begin(), pick.Number.end(), IsPhoneChar))
        pick.Number.clear();
    return pick;
}

PhonePick PickPhoneInCell(std::string_view cell, std::string_view firstColumn, int column) {
    PhonePick pick;
    pick.Number.assign(cell);
    if (column > 1)
        pick.Label.assign(firstColumn);
    if (!std::all_of(pick.Number.begin(), pick.Number.end(), IsPhoneChar))
        pick.Number.clear();
    return pick;
}

bool IsValidPhoneNumber(std::string_view number) {
    return number.size() >= 3 && number.size() <= 25 &&
           std::all_of(number.begin(), number.end(), IsPhoneChar);
}

bool IsValidEmailAddress(std::string_view address) {
    return address.size() >= 6 && address.find('@') != std::string_view::npos &&
           address.find('.') != std::string_view::npos;
}

std::string PickEmailInText(std::string_view text, long caret) {
    const TextSelection run = SelectWordAtCaret(text, caret);
    return std::string(text.substr(std::size_t(run.Start), std::size_t(run.Length)));
}

std::string DialableDigits(std::string_view number) {
    std::string digits;
    for (char c : number)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

bool ContactHistory::Add(const std::string& caption) {
    // The whole caption is compared, case and the part after the TAB included.
    if (std::find(captions_.begin(), captions_.end(), caption) != captions_.end())
        return false;
    captions_.insert(captions_.begin(), caption);
    if (captions_.size() > kMaxEntries)
        captions_.pop_back();
    return true;
}

// Without a TAB, find returns npos and substr takes the whole caption.
std::string ContactHistory::Target(std::string_view caption) {
    return std::string(caption.substr(0, caption.find('\t')));
}

}  // namespace quimb
