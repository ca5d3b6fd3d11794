/*
 * Checks the date-time conversions against fixed serials in both directions, then the time of day,
 * then month lengths and refused dates.
 */
#include "text/date_time.h"

#include <gtest/gtest.h>

using namespace quimb;

TEST(DateTime, KnownDays) {
    struct Case {
        int y, m, d;
        double serial;
        int dow;  // 1 Sunday .. 7 Saturday
    } cases[] = {
        {1899, 12, 30, 0, 7}, {1900, 1, 1, 2, 2}, {2000, 2, 29, 36585, 3},
        {2025, 1, 15, 45672, 4}, {2025, 3, 11, 45727, 3}, {2024, 2, 29, 45351, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << '-' << c.m << '-' << c.d;
        // The 0.75 here and the 0.5 below are times of day, which must change neither the date nor
        // the weekday.
        EXPECT_EQ(DecodeDate(c.serial + 0.75), (DateParts{c.y, c.m, c.d}));
        EXPECT_EQ(DayOfWeek(c.serial + 0.5), c.dow);
    }
}

TEST(DateTime, TimeOfDay) {
    const TDateTime t = EncodeDate(2025, 3, 5) + EncodeTime(9, 30);
    // The sum cannot hold 9:30 exactly (45721 + 19/48); rounding to the millisecond brings back
    // whole fields.
    EXPECT_EQ(DecodeTime(t), (TimeParts{9, 30, 0, 0}));
    EXPECT_EQ(DecodeTime(EncodeTime(23, 59, 59, 999)), (TimeParts{23, 59, 59, 999}));
    EXPECT_EQ(DateOf(t), EncodeDate(2025, 3, 5));
    EXPECT_EQ(EncodeTime(9, 60), 0.0);  // not a time of day
}

TEST(DateTime, MonthLengths) {
    EXPECT_EQ(DaysInMonth(2025, 2), 28);
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    // Divisible by 100 but not by 400, so not a leap year; 2000 below is one.
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2025, 4), 30);
    EXPECT_EQ(DaysInMonth(2025, 12), 31);
    EXPECT_EQ(DaysInMonth(2025, 13), 0);
    EXPECT_FALSE(IsValidDate(2025, 2, 29));
    EXPECT_EQ(EncodeDate(2025, 2, 30), 0.0);
}
