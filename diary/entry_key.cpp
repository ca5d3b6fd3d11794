/*
 * Turns a row into a key and a key back into a row by walking the day's chain from its head. Both
 * directions compare through Matches, so the occurrence counted for a key means the same when it
 * is looked up.
 */
#include "diary/entry_key.h"

#include <string_view>

namespace quimb {

namespace {

// The text as compaction leaves it: trailing blanks dropped.
std::string_view Trimmed(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Only the entry's side is trimmed here, so text must come in already trimmed.
bool Matches(const TEvents& e, std::uint16_t time, std::string_view text) {
    return e.Time == time && Trimmed(e.Text) == text;
}

}  // namespace

EntryKey KeyOfEntry(const TEvents* head, int row) {
    if (row < 1)
        return {};
    const TEvents* target = head;
    for (int r = 1; target && r < row; ++r) target = target->Next.get();
    if (!target)
        return {};
    const std::string_view text = Trimmed(target->Text);
    if (text.empty())
        return {};
    int occurrence = 0;
    // Stops just after the target, which therefore counts itself: with equal entries in rows 3 and
    // 4, row 4 gets occurrence 2.
    for (const TEvents* e = head; e != target->Next.get(); e = e->Next.get())
        if (Matches(*e, target->Time, text))
            ++occurrence;
    return {target->Time, std::string(text), occurrence};
}

int RowOfEntry(const TEvents* head, const EntryKey& key) {
    if (!key.Known())
        return 0;
    int found = 0, seen = 0, row = 1;
    for (const TEvents* e = head; e; e = e->Next.get(), ++row) {
        if (!Matches(*e, key.Time, key.Text))
            continue;
        found = row;
        if (++seen >= key.Occurrence)
            break;
    }
    return found;
}

}  // namespace quimb
