#include "diary/diary_find.h"

#include <gtest/gtest.h>

#include <string>

namespace quimb {
namespace {

void Add(Diary& d, int month, int day, std::string text) {
    EntryLink* link = &d.DiarySlots[SlotIndex(month, day)];
    while (*link) link = &(*link)->Next;
    *link = Diary::NewEntry();
    (*link)->Text = std::move(text);
}

struct FindCase {
    const char* name;
    int fromMonth, fromDay;
    const char* text;
    bool found;
    int month, day, row;
};

TEST(DiaryFind, OrderWrapAndCaseRule) {
    Diary d;
    d.TodayYear = 2026;
    d.TodayMonth = 12;  // the window runs from November 2026 to October 2027
    d.TodayDay = 15;
    Add(d, 11, 20, "Dentist");
    Add(d, 12, 1, "");  // a blank row still counts for the grid row
    Add(d, 12, 1, "call the dentist");
    Add(d, 12, 1, "dentist again");
    Add(d, 1, 10,
        "Ski trip \xC8"
        "ELIK");  // Č
    Add(d, 3, 5, "x");

    const FindCase cases[] = {
        {"later day in the window", 11, 25, "dentist", true, 12, 1, 2},
        {"the first of two on a day", 11, 30, "DENTIST", true, 12, 1, 2},
        {"after the day: wraps to the window's start", 12, 1, "dentist", true, 11, 20, 1},
        {"the selected day itself is searched last", 11, 20, "dentist", true, 12, 1, 2},
        {"only a-z fold", 12, 20,
         "\xE8"
         "elik",
         false, 0, 0, 0},  // č
        {"accented capital matches itself", 12, 20,
         "\xC8"
         "ELIK",
         true, 1, 10, 1},
        {"nowhere", 12, 20, "opera", false, 0, 0, 0},
        {"empty text finds nothing", 12, 20, "", false, 0, 0, 0},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int year = c.fromMonth >= 11 ? 2026 : 2027;
        const auto hit = FindInDiary(d, EncodeDate(year, c.fromMonth, c.fromDay) + 0.5, c.text);
        ASSERT_EQ(hit.has_value(), c.found);
        if (hit) {
            EXPECT_EQ(hit->Month, c.month);
            EXPECT_EQ(hit->Day, c.day);
            EXPECT_EQ(hit->Row, c.row);
            EXPECT_EQ(hit->Year, c.month >= 11 ? 2026 : 2027);
        }
    }
    const std::string longText(1000, 'x');
    EXPECT_FALSE(FindInDiary(d, EncodeDate(2026, 12, 15), longText));
}

// The slots of a month stand for its one occurrence in the window: a hit is always a
// date inside the window, whatever day was selected.
TEST(DiaryFind, HitsLieInsideTheWindow) {
    Diary d;
    d.TodayYear = 2025;
    d.TodayMonth = 1;  // the window runs from December 2024 to November 2025
    d.TodayDay = 15;
    Add(d, 12, 5, "dentist");
    Add(d, 3, 3, "opera");
    Add(d, 10, 20, "tennis");
    Add(d, 2, 29, "leap day kept from 2024");  // no such day in 2025
    Add(d, 4, 10, "leap year talk");

    struct Case {
        int year, month, day;  // selected
        const char* text;
        int hitYear, hitMonth, hitDay;  // 0: not found
    };
    const Case cases[] = {
        {2025, 11, 30, "dentist", 2024, 12, 5},  // the window's last day: wraps
        {2030, 3, 1, "opera", 2025, 3, 3},       // after the window
        {2025, 12, 31, "dentist", 2024, 12, 5},  // the day after the window
        {2024, 10, 10, "tennis", 2025, 10, 20},  // before the window
        {2024, 11, 29, "dentist", 2024, 12, 5},  // two days before the window
        {2024, 11, 30, "tennis", 2025, 10, 20},  // the day before the window's start
        {2024, 12, 4, "dentist", 2024, 12, 5},
        {2024, 12, 5, "dentist", 2024, 12, 5},  // the only one: found again after a wrap
        {2025, 1, 15, "leap", 2025, 4, 10},     // a day 2025 lacks is passed over
        {2030, 3, 1, "nowhere", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day) + " " + c.text);
        const auto hit = FindInDiary(d, EncodeDate(c.year, c.month, c.day), c.text);
        ASSERT_EQ(hit.has_value(), c.hitYear != 0);
        if (hit) {
            EXPECT_EQ(hit->Year, c.hitYear);
            EXPECT_EQ(hit->Month, c.hitMonth);
            EXPECT_EQ(hit->Day, c.hitDay);
            EXPECT_EQ(hit->Row, 1);
        }
    }
}

}  // namespace
}  // namespace quimb
