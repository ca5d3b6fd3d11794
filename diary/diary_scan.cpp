// The one diary scan: entries with text in date order to the end of the window.
#include <algorithm>

#include "diary/diary.h"
#include "text/text_helpers.h"

namespace quimb {

void Diary::ScanStart(TDateTime date) {
    if (date > 0) {
        const DateParts d = DecodeDate(date);
        ScanYear = std::uint16_t(d.year);
        ScanMonth = std::uint16_t(d.month);
        ScanDay = std::uint16_t(d.day - 1);
    } else {
        ScanYear = TodayYear;
        ScanMonth = std::uint16_t(TodayMonth - 1);
        if (TodayMonth <= 1) {
            ScanMonth = 12;
            ScanYear = std::uint16_t(TodayYear - 1);
        }
        ScanDay = 0;
        ScanRow = 0;
    }
    ScanEntry = nullptr;
}

bool Diary::ScanNext() {
    if (ScanEntry)
        ScanEntry = ScanEntry->Next.get();
    for (;;) {
        while (!ScanEntry) {
            if (ScanDay < 31) {
                ++ScanDay;
            } else {
                ScanDay = 1;
                if (ScanMonth < 12) {
                    ++ScanMonth;
                } else {
                    ScanMonth = 1;
                    ++ScanYear;
                }
                if (!InDiaryWindow(ScanYear, ScanMonth))
                    return false;
            }
            // A month outside 1..12 (the clock not yet set) has no slots to visit.
            if (ScanMonth < 1 || ScanMonth > 12)
                return false;
            ScanSlot = std::uint16_t(SlotIndex(ScanMonth, ScanDay));
            ScanEntry = DiarySlots[ScanSlot].get();
            ScanRow = 0;
        }
        ++ScanRow;
        if (!ScanEntry->Text.empty())
            break;
        ScanEntry = ScanEntry->Next.get();
    }
    // A day its year lacks (29 February) or a time past 23:59 takes the nearest
    // valid moment, so the scan's moments stay in order and count correctly.
    const std::uint32_t dayKey = std::uint32_t(ScanYear) << 16 | ScanMonth << 8 | ScanDay;
    if (dayKey != scanDayKey_) {
        const int lastDay = DaysInMonth(ScanYear, ScanMonth);
        if (lastDay == 0 || ScanYear < 1 || ScanYear > 9999)
            return true;
        scanDayBase_ = EncodeDate(ScanYear, ScanMonth, std::min<int>(ScanDay, lastDay));
        scanDayKey_ = dayKey;
    }
    int hour = ScanEntry->Time / 100, minute = ScanEntry->Time % 100;
    if (hour > 23)
        hour = 23, minute = 59;
    minute = std::min(minute, 59);
    ScanDateTime = scanDayBase_ + EncodeTime(hour, minute);
    return true;
}

void Diary::CountOverdue(TDateTime now) {
    OverdueCount = 0;
    ScanStart(0);
    while (ScanNext()) {
        if (now + 1 < ScanDateTime)
            break;  // the rest lies more than a day ahead
        if (ScanDateTime >= now)
            continue;
        if (ScanEntry->EventType == etAlarm)
            ++OverdueCount;
    }
}

std::string Diary::OverdueText() const {
    return IntToText(OverdueCount) + " Overdue Events";
}

}  // namespace quimb
