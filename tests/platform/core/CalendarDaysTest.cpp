// Calendar day numbers: dates to days since 30 December 1899 and back, and
// the dates that cannot be converted.
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// One row of the table: a date and time in whole seconds, with the day number and weekday it must
// give.
struct FDayCase
{
    INT Year, Month, Day, Hour, Min, Sec;
    DOUBLE Expected;
    // Counts from Sunday as 0, so 30 December 1899, a Saturday, has 6.
    INT Weekday;
};

// The whole part counts days and the fraction is the time of day: 18:00 is three quarters of a
// day, hence 46383.75. In the row for 29 December 1899, -1.25 means day -1 plus a quarter of a
// day, not a day and a quarter before day 0.
const FDayCase DayCases[] = {
    {1899, 12, 30, 0, 0, 0, 0.0, 6},
    {1900, 1, 1, 0, 0, 0, 2.0, 1},
    {2000, 1, 1, 12, 0, 0, 36526.5, 6},
    {2026, 12, 27, 18, 0, 0, 46383.75, 0},
    // Before day 0 the fraction still counts forward from midnight.
    {1899, 12, 29, 6, 0, 0, -1.25, 5},
    {2012, 2, 29, 23, 59, 59, 40968.0 + 86399.0 / 86400.0, 3},
};

TEST(CalendarDaysTest, DatesBecomeDayNumbersAndWeekdaysAndBack)
{
    for (const FDayCase& C : DayCases)
    {
        SCOPED_TRACE(testing::Message() << C.Year << "-" << C.Month << "-" << C.Day);
        const DOUBLE Number = appSystemDay(C.Year, C.Month, C.Day, C.Hour, C.Min, C.Sec);
        EXPECT_NEAR(Number, C.Expected, 1e-9);
        EXPECT_EQ(appSystemWeek(C.Year, C.Month, C.Day, C.Hour, C.Min, C.Sec), C.Weekday);
        INT Year, Month, Weekday, Day, Hour, Min, Sec, MSec;
        // Converts the computed number, not the expected one, so the pair of functions must undo
        // each other. The weekday comes out between the month and the day.
        appDateToTime(Number, Year, Month, Weekday, Day, Hour, Min, Sec, MSec);
        EXPECT_EQ((std::vector<INT>{Year, Month, Weekday, Day, Hour, Min, Sec, MSec}),
                  (std::vector<INT>{C.Year, C.Month, C.Weekday, C.Day, C.Hour, C.Min, C.Sec, 0}));
    }
}

TEST(CalendarDaysTest, ImpossibleDatesGiveMinusOne)
{
    // Each row breaks one limit: 2010 is no leap year, April has 30 days, and hour 24, minute 60
    // and second 60 are one past the last.
    const INT Bad[][6] = {{2010, 2, 29, 0, 0, 0}, {2010, 13, 1, 0, 0, 0}, {2010, 0, 1, 0, 0, 0},
                          {2010, 4, 31, 0, 0, 0}, {2010, 1, 1, 24, 0, 0}, {2010, 1, 1, 0, 60, 0},
                          {2010, 1, 1, 0, 0, 60}, {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}};
    for (const auto& D : Bad)
    {
        SCOPED_TRACE(testing::Message() << D[0] << "-" << D[1] << "-" << D[2] << " " << D[3] << ":" << D[4]);
        EXPECT_EQ(appSystemDay(D[0], D[1], D[2], D[3], D[4], D[5]), -1.0);
        // Valid weekdays run from 0 to 6, so -1 cannot be mistaken for one.
        EXPECT_EQ(appSystemWeek(D[0], D[1], D[2], D[3], D[4], D[5]), -1);
    }
}

TEST(CalendarDaysTest, DayNumbersOutsideTheYearsGiveZeros)
{
    // The first number lies after the year 9999 and the second before the year 1. NaN compares
    // false with everything, so a range check must be written so that it is caught too.
    for (const DOUBLE Number : {3e6, -7e5, std::nan("")})
    {
        // Starting from ones shows that all eight outputs are really set to 0.
        INT Out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        appDateToTime(Number, Out[0], Out[1], Out[2], Out[3], Out[4], Out[5], Out[6], Out[7]);
        EXPECT_EQ(std::vector<INT>(Out, Out + 8), std::vector<INT>(8, 0)) << Number;
    }
}

TEST(CalendarDaysTest, AFractionRoundsToTheNearestSecond)
{
    INT Year, Month, Weekday, Day, Hour, Min, Sec, MSec;
    // Half a second before midnight rounds into the next day.
    appDateToTime(36526.0 + 86399.6 / 86400.0, Year, Month, Weekday, Day, Hour, Min, Sec, MSec);
    // 86399.6 seconds is 23:59:59.6. The nearest second is 86400, so the carry runs through minute
    // and hour into 2 January.
    EXPECT_EQ((std::vector<INT>{Year, Month, Day, Hour, Min, Sec}), (std::vector<INT>{2000, 1, 2, 0, 0, 0}));
}
} // namespace
