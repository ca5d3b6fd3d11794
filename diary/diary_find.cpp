#include "diary/diary_find.h"

#include <cmath>

#include "text/text_helpers.h"

namespace quimb {

std::optional<DiaryHit> FindInDiary(Diary& diary, TDateTime selectedDate, std::string_view text) {
    if (text.empty())
        return std::nullopt;
    diary.ScanStart(std::floor(selectedDate) + 1);
    int passes = 0;
    for (;;) {
        if (!diary.ScanNext()) {
            if (passes == 1)
                return std::nullopt;
            diary.ScanStart(0);
            ++passes;
            continue;
        }
        if (PosNoCase(1, text, diary.ScanEntry->Text) > 0)
            return DiaryHit{diary.ScanYear, diary.ScanMonth, diary.ScanDay, diary.ScanRow};
    }
}

}  // namespace quimb
