/*
 * Turns entries into clipboard text and back, works out the dates a repeat falls on, and edits the
 * diary's per-day lists. The repeat functions only calculate: they return dates, which AddCopies
 * hands one by one to AddCopy. Changes to the lists go through DiarySlots, and each changed day is
 * then passed to CompactDay. EntryClipText and PasteIntoEntry depend on the same fixed layout, so
 * a change to one needs the matching change in the other.
 */
#include "diary/ui/event_ops.h"

#include <array>
#include <cmath>
#include <string_view>

#include "text/text_helpers.h"

namespace quimb {

namespace {

constexpr std::size_t kMaxPastedText = 9999;

// The day is carried over unchecked, so 31 January becomes 31 February; callers test it against
// DaysInMonth or replace it.
DateParts NextMonth(DateParts d) {
    if (++d.month > 12) {
        d.month = 1;
        ++d.year;
    }
    return d;
}

// The whole day number modulo 7, the weekday count the repeats use.
int DayNumberMod7(int year, int month, int day) {
    const long long n = static_cast<long long>(std::floor(EncodeDate(year, month, day)));
    // The second modulo keeps the result within 0 to 6 for negative day numbers too: -3 % 7 is -3,
    // which becomes 4.
    return int(((n % 7) + 7) % 7);
}

}  // namespace

std::string FieldClipText(const TEvents& e, int column) {
    switch (column) {
        case dcLocked:
            return std::string(1, DigitChar(e.Locked));
        case dcEventType:
            return std::string(1, DigitChar(e.EventType));
        case dcTime:
            return FourDigitText(e.Time);
        default:
            return std::string(e.Text);
    }
}

std::string EntryClipText(const TEvents& e) {
    // The fixed widths put the tabs at offsets 1, 3 and 8, where PasteIntoEntry looks for them.
    // Starting with a std::string makes each + append rather than add character codes.
    return std::string(1, DigitChar(e.Locked)) + '\t' + DigitChar(e.EventType) + '\t' +
           FourDigitText(e.Time) + '\t' + e.Text;
}

void ResetField(TEvents& e, int column) {
    switch (column) {
        case dcLocked:
            e.Locked = 0;
            break;
        case dcEventType:
            e.EventType = 0;
            break;
        case dcTime:
            e.Time = 0;
            break;
        default:
            e.Text.clear();
            break;
    }
}

int PastedTime(int value) {
    return value >= 0 && value < 2400 ? value : -1;
}

void PasteIntoEntry(TEvents& e, int column, std::string_view c) {
    // Nine bytes are enough: the text may be empty, and substr(9) is still valid at the very end.
    // Later tabs belong to the text.
    if (c.size() > 8 && c[1] == '\t' && c[3] == '\t' && c[8] == '\t') {
        e.Locked = c[0] == '1' ? 1 : 0;
        e.EventType = std::uint8_t(DigitValue(c[2]));
        // Positions count from 1, so 5 is offset 4. A refused time becomes 0 here, while the
        // single-field paste below keeps the old time.
        const int time = PastedTime(FourDigitValue(c, 5));
        e.Time = std::uint16_t(time < 0 ? 0 : time);
        e.Text = CleanEntryText(std::string(c.substr(9, kMaxPastedText)));
        return;
    }
    switch (column) {
        case dcLocked:
            e.Locked = c == "1" ? 1 : 0;
            break;
        case dcEventType:
            if (c.size() == 1)
                e.EventType = std::uint8_t(DigitValue(c[0]));
            break;
        case dcTime:
            if (c.size() == 4) {
                const int time = PastedTime(FourDigitValue(c, 1));
                if (time >= 0)
                    e.Time = std::uint16_t(time);
            }
            break;
        default:
            e.Text = CleanEntryText(std::string(c));
            break;
    }
}

std::vector<DateParts> WeeklyRepeatDates(DateParts from, const WindowTest& inWindow) {
    std::vector<DateParts> dates;
    TDateTime d = EncodeDate(from.year, from.month, from.day);
    if (d == 0)
        return dates;
    // Only inWindow ends this loop, so it must turn false for some later date. Stepping before the
    // test leaves out the starting day.
    for (;;) {
        d += 7;
        const DateParts p = DecodeDate(d);
        if (!inWindow(p.year, p.month))
            break;
        dates.push_back(p);
    }
    return dates;
}

std::vector<DateParts> MonthlyByDateRepeatDates(DateParts from, const WindowTest& inWindow) {
    std::vector<DateParts> dates;
    for (DateParts m = NextMonth(from); inWindow(m.year, m.month); m = NextMonth(m)) {
        if (from.day <= DaysInMonth(m.year, m.month))
            dates.push_back(m);
    }
    return dates;
}

std::vector<DateParts> MonthlyByDayRepeatDates(DateParts from, const WindowTest& inWindow) {
    std::vector<DateParts> dates;
    if (!IsValidDate(from.year, from.month, from.day))
        return dates;
    const int w = DayNumberMod7(from.year, from.month, from.day);
    // Counts whole weeks before the day. For Tuesday 11 March 2025 it is 1; May starts on a
    // Thursday, so f reaches 6 and the day is 1 * 7 + 6 = 13.
    const int week = (from.day - 1) / 7;
    for (DateParts m = NextMonth(from); inWindow(m.year, m.month); m = NextMonth(m)) {
        int f = 1;
        for (int wd = DayNumberMod7(m.year, m.month, 1); wd != w; wd = (wd + 1) % 7) ++f;
        const int day = week * 7 + f;
        if (day <= DaysInMonth(m.year, m.month))
            dates.push_back({m.year, m.month, day});
    }
    return dates;
}

void AddCopy(Diary& diary, const TEvents& entry, int year, int month, int day) {
    if (DaysInMonth(year, month) < day || day < 1)
        return;
    EntryLink copy = Diary::NewEntry();
    copy->EventType = entry.EventType;
    copy->Time = entry.Time;
    copy->Text = entry.Text;
    const int slot = SlotIndex(month, day);
    // The old list must move behind the copy before the slot takes the copy, or the day's other
    // entries would be lost.
    copy->Next = std::move(diary.DiarySlots[slot]);
    diary.DiarySlots[slot] = std::move(copy);
    diary.CompactDay(slot);
}

void AddCopies(Diary& diary, const TEvents& entry, const std::vector<DateParts>& dates) {
    for (const DateParts& d : dates) AddCopy(diary, entry, d.year, d.month, d.day);
}

void ClearAlike(Diary& diary, TDateTime selected, std::uint16_t time, std::string text) {
    // The loops below read DiarySlots, so the shown day goes back there first. Because text is a
    // copy, clearing an entry cannot change what later ones are compared with.
    diary.StoreDay(diary.DisplayedSlot);
    // One scan finds the days that hold the entry; each is then cleared and compacted
    // once, so a day full of copies costs a walk, not a walk per copy.
    std::array<bool, SlotCount> hit{};
    diary.ScanStart(selected);
    while (diary.ScanNext()) {
        const TEvents* e = diary.ScanEntry;
        if (e->Time == time && e->Text == text)
            hit[diary.ScanSlot] = true;
    }
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!hit[std::size_t(slot)])
            continue;
        // Compacting a day trims its texts, so once a day holds the entry, copies that
        // differ from it only by trailing blanks go too.
        for (TEvents* e = diary.DiarySlots[std::size_t(slot)].get(); e; e = e->Next.get()) {
            if (e->Time != time)
                continue;
            const auto end = e->Text.find_last_not_of(' ');
            const std::string_view trimmed(e->Text.data(), end == std::string::npos ? 0 : end + 1);
            if (e->Text == text || trimmed == text)
                e->Text.clear();
        }
        diary.CompactDay(slot);
    }
    const DateParts d = DecodeDate(selected);
    diary.LoadDay(d.month, d.day);
}

}  // namespace quimb
