// Calendar day numbers: a date as the days since 30 December 1899 with the
// time of day as the fraction, and back. Dates before that day keep a
// forward-counting fraction on a negative whole part.
#include "CoreApp.h"

#include <cmath>

namespace
{
const INT FirstYear = 100;
const INT LastYear = 9999;
const DOUBLE SecondsPerDay = 86400.0;

bool IsLeap(INT Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

INT DaysInMonth(INT Year, INT Month)
{
    static const INT Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && IsLeap(Year) ? 29 : Days[Month - 1];
}

bool IsValidDate(INT Year, INT Month, INT Day, INT Hour, INT Min, INT Sec)
{
    return Year >= FirstYear && Year <= LastYear && Month >= 1 && Month <= 12 && Day >= 1 &&
           Day <= DaysInMonth(Year, Month) && Hour >= 0 && Hour < 24 && Min >= 0 && Min < 60 && Sec >= 0 &&
           Sec < 60;
}

// Days from 1 January 1970 in the proleptic Gregorian calendar.
SQWORD DaysFromCivil(INT Year, INT Month, INT Day)
{
    const SQWORD Y = Month <= 2 ? Year - 1 : Year;
    const SQWORD Era = (Y >= 0 ? Y : Y - 399) / 400;
    const SQWORD YearOfEra = Y - Era * 400;
    const SQWORD DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
    const SQWORD DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
    return Era * 146097 + DayOfEra - 719468;
}

void CivilFromDays(SQWORD Days, INT& Year, INT& Month, INT& Day)
{
    Days += 719468;
    const SQWORD Era = (Days >= 0 ? Days : Days - 146096) / 146097;
    const SQWORD DayOfEra = Days - Era * 146097;
    const SQWORD YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
    const SQWORD DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
    const SQWORD MonthIndex = (5 * DayOfYear + 2) / 153;
    Day = static_cast<INT>(DayOfYear - (153 * MonthIndex + 2) / 5 + 1);
    Month = static_cast<INT>(MonthIndex < 10 ? MonthIndex + 3 : MonthIndex - 9);
    Year = static_cast<INT>(YearOfEra + Era * 400 + (Month <= 2 ? 1 : 0));
}

// 30 December 1899 from 1 January 1970.
const SQWORD DayZero = DaysFromCivil(1899, 12, 30);

// The whole days and the seconds of the day that a day number stands for.
bool SplitDayNumber(DOUBLE DayNumber, SQWORD& Days, SQWORD& Seconds)
{
    if (!std::isfinite(DayNumber))
        return false;
    const DOUBLE Whole = std::trunc(DayNumber);
    const DOUBLE Fraction = std::fabs(DayNumber - Whole);
    Days = static_cast<SQWORD>(Whole);
    Seconds = std::llround(Fraction * SecondsPerDay);
    if (Seconds >= 86400)
    {
        // Rounded up to the next midnight: the day after, counted in the
        // direction the whole part runs.
        Seconds -= 86400;
        Days += DayNumber < 0 ? -1 : 1;
    }
    return Days + DayZero >= DaysFromCivil(FirstYear, 1, 1) &&
           Days + DayZero <= DaysFromCivil(LastYear, 12, 31);
}
} // namespace

DOUBLE appSystemDay(INT Year, INT Month, INT Day, INT Hour, INT Min, INT Sec)
{
    if (!IsValidDate(Year, Month, Day, Hour, Min, Sec))
        return -1.0;
    const SQWORD Days = DaysFromCivil(Year, Month, Day) - DayZero;
    const DOUBLE Fraction = (Hour * 3600 + Min * 60 + Sec) / SecondsPerDay;
    return Days < 0 ? Days - Fraction : Days + Fraction;
}

INT appSystemWeek(INT Year, INT Month, INT Day, INT Hour, INT Min, INT Sec)
{
    if (!IsValidDate(Year, Month, Day, Hour, Min, Sec))
        return -1;
    // 1 January 1970 was a Thursday.
    const SQWORD Days = DaysFromCivil(Year, Month, Day);
    return static_cast<INT>(((Days % 7) + 7 + 4) % 7);
}

void appDateToTime(DOUBLE DayNumber, INT& Year, INT& Month, INT& DayOfWeek, INT& Day, INT& Hour, INT& Min,
                   INT& Sec, INT& MSec)
{
    Year = Month = DayOfWeek = Day = Hour = Min = Sec = MSec = 0;
    SQWORD Days = 0;
    SQWORD Seconds = 0;
    if (!SplitDayNumber(DayNumber, Days, Seconds))
        return;
    const SQWORD Civil = Days + DayZero;
    CivilFromDays(Civil, Year, Month, Day);
    DayOfWeek = static_cast<INT>(((Civil % 7) + 7 + 4) % 7);
    Hour = static_cast<INT>(Seconds / 3600);
    Min = static_cast<INT>(Seconds / 60 % 60);
    Sec = static_cast<INT>(Seconds % 60);
}
