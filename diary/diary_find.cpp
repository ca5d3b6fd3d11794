#include "diary/diary_find.h"

#include <cmath>

#include "text/date_time.h"
#include "text/text_helpers.h"

namespace quimb {

std::optional<DiaryHit> FindInDiary(Diary& diary, TDateTime selectedDate, std::string_view text) {
    if (text.empty())
        return std::nullopt;
    // The scan checks the window only when it enters a month, so a start outside the
    // window would walk slots that stand for another year. Such a start has nothing
    // after it in the window: one pass from the window's start covers it all.
    const TDateTime first = std::floor(selectedDate) + 1;
    const DateParts start = DecodeDate(first);
    int passes = 0;
    if (first > 0 && diary.InDiaryWindow(start.year, start.month)) {
        diary.ScanStart(first);
    } else {
        diary.ScanStart(0);
        passes = 1;
    }
    for (;;) {
        if (!diary.ScanNext()) {
            if (passes == 1)
                return std::nullopt;
            diary.ScanStart(0);
            ++passes;
            continue;
        }
        // A day its year lacks (a kept 29 February) cannot be shown: the search goes on.
        if (!IsValidDate(diary.ScanYear, diary.ScanMonth, diary.ScanDay))
            continue;
        if (PosNoCase(1, text, diary.ScanEntry->Text) > 0)
            return DiaryHit{diary.ScanYear, diary.ScanMonth, diary.ScanDay, diary.ScanRow};
    }
}

}  // namespace quimb
