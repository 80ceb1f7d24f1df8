// Time: the monotonic clock, the millisecond timer, the date, sleeping, and
// the test clock that replaces all of them in tests.
#include "CoreApp.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace
{
// A local date and time as appSystemTime gives it (DayOfWeek 0 is Sunday).
struct FDate
{
    INT Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec;
};

struct FTestClock
{
    bool On = false;
    SQWORD Micros = 0; // whole microseconds, so that milliseconds read exactly
    FDate Date = {2010, 1, 5, 1, 0, 0, 0, 0};
};
FTestClock TestClock;

FDate RealDate()
{
    timespec Now;
    clock_gettime(CLOCK_REALTIME, &Now);
    tm Local;
    localtime_r(&Now.tv_sec, &Local);
    return {Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_wday, Local.tm_mday,
            Local.tm_hour,        Local.tm_min,     Local.tm_sec,  static_cast<INT>(Now.tv_nsec / 1000000)};
}

SQWORD ToMicros(DOUBLE Seconds)
{
    return std::llround(Seconds * 1e6);
}

std::chrono::steady_clock::time_point ClockStart()
{
    static const auto Start = std::chrono::steady_clock::now();
    return Start;
}
} // namespace

DOUBLE appSeconds()
{
    if (TestClock.On)
        return TestClock.Micros / 1e6;
    const auto Start = ClockStart();
    return std::chrono::duration<DOUBLE>(std::chrono::steady_clock::now() - Start).count();
}

DWORD appTimeGetTime()
{
    if (TestClock.On)
        return static_cast<DWORD>(static_cast<QWORD>(TestClock.Micros / 1000));
    // Milliseconds since the system started, as the original's timer counts.
    timespec Now;
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return static_cast<DWORD>(static_cast<QWORD>(Now.tv_sec) * 1000 + Now.tv_nsec / 1000000);
}

void appSleep(FLOAT Seconds)
{
    if (TestClock.On)
    {
        if (Seconds > 0)
            TestClock.Micros += ToMicros(Seconds);
        return;
    }
    if (Seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<DOUBLE>(Seconds));
    else
        std::this_thread::yield();
}

void appSystemTime(INT& Year, INT& Month, INT& DayOfWeek, INT& Day, INT& Hour, INT& Min, INT& Sec, INT& MSec)
{
    const FDate D = TestClock.On ? TestClock.Date : RealDate();
    Year = D.Year;
    Month = D.Month;
    DayOfWeek = D.DayOfWeek;
    Day = D.Day;
    Hour = D.Hour;
    Min = D.Min;
    Sec = D.Sec;
    MSec = D.MSec;
}

void appUseTestClock(UBOOL bOn)
{
    TestClock.On = bOn != 0;
    TestClock.Micros = 0;
}

UBOOL appIsTestClock()
{
    return TestClock.On;
}

void appSetTestClock(DOUBLE Seconds)
{
    TestClock.Micros = ToMicros(Seconds);
}

void appAdvanceTestClock(DOUBLE Seconds)
{
    TestClock.Micros += ToMicros(Seconds);
}

void appSetTestSystemTime(INT Year, INT Month, INT DayOfWeek, INT Day, INT Hour, INT Min, INT Sec)
{
    TestClock.Date = {Year, Month, DayOfWeek, Day, Hour, Min, Sec, 0};
}
