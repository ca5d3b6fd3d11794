/*
 * Turns the diary scan into rows that own copies of their text, so a filled list does not point
 * into the diary. A single pass numbers equal entries, filters, appends and picks the row to
 * select. The grid lookups and the copied text then work from those rows alone, until the next
 * fill.
 */
#include "diary/schedule_list.h"

#include <string_view>
#include <utility>

#include "diary/diary.h"
#include "diary/old_entries.h"

namespace quimb {

namespace {

// Static, so the reference handed out for a row outside the list stays valid.
const TElement kNoElement{};

// The text as compaction leaves it, which is how an entry key names it.
std::string_view Trimmed(std::string_view text) {
    // "Gym  " gives 2 and keeps three characters; a text of spaces alone gives npos and becomes
    // empty.
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

EntryKey TElement::Key() const {
    const std::string_view text = Trimmed(Text);
    if (text.empty())
        return {};
    return {Time, std::string(text), Occurrence};
}

void ScheduleList::Fill(Diary& diary, const ScheduleFilter& filter, TDateTime now) {
    elements_.clear();
    selected_ = 1;
    const TDateTime today = DateOf(now);
    // The day's entries so far, by time and text, to count equal ones.
    std::vector<std::pair<std::uint16_t, std::string_view>> dayEntries;
    int daySlot = -1;
    diary.ScanStart(0);
    while (diary.ScanNext()) {
        const TEvents& e = *diary.ScanEntry;
        if (diary.ScanSlot != daySlot) {
            dayEntries.clear();
            daySlot = diary.ScanSlot;
        }
        // A view into the diary's own entry: the entries must stay unchanged while the scan runs.
        const std::string_view text = Trimmed(e.Text);
        // Noted before the filters, so a hidden entry counts too: after a done "Gym" at 1900, an
        // alarm "Gym" at 1900 gets occurrence 2.
        dayEntries.emplace_back(e.Time, text);
        if (filter.Alarmed && e.EventType != etAlarm)
            continue;
        const TDateTime day = DateOf(diary.ScanDateTime);
        if (!filter.Past && day < today)
            continue;
        if (!filter.Future && day > today)
            continue;
        const bool past = diary.ScanDateTime <= now;
        int occurrence = 0;
        // The entry itself is already in dayEntries, so the count starts at 1.
        for (const auto& [time, seen] : dayEntries) occurrence += time == e.Time && seen == text;
        elements_.push_back({e.EventType, past, diary.ScanDateTime, std::string(e.Text),
                             diary.ScanRow, e.Time, occurrence});
        // Count() is now this element's row, and a later overdue alarm overwrites it.
        if (e.EventType == etAlarm && past)
            selected_ = Count();
    }
}

const TElement& ScheduleList::ElementAt(int n) const {
    if (n < 1 || n > Count())
        return kNoElement;
    return elements_[std::size_t(n - 1)];
}

bool ScheduleList::FirstOfDay(int n) const {
    const TElement& e = ElementAt(n);
    if (!e.HoldsEntry())
        return false;
    return n == 1 || DateOf(ElementAt(n - 1).When) != DateOf(e.When);
}

std::string ScheduleList::ClipText() const {
    // One allocation: the texts and, per line, at most 31 bytes of date, time, type and
    // separators.
    std::size_t size = 0;
    for (const TElement& e : elements_) size += e.Text.size() + 31;
    std::string out;
    out.reserve(size);
    for (const TElement& e : elements_) {
        if (!e.HoldsEntry())
            continue;
        const DateParts d = DecodeDate(e.When);
        const TimeParts t = DecodeTime(e.When);
        // Built from When, not Time: 09:30 gives 930, midnight gives 0 and so an empty time field,
        // and an entry timed 2575 goes out as 23:59.
        out += FormatOldEntry(d.day, d.month, d.year, std::uint16_t(t.hour * 100 + t.minute),
                              e.EventType, e.Text);
        out += "\r\n";
    }
    return out;
}

}  // namespace quimb
