// The game manager's small text services: Chinese numerals, hours, dates,
// genders and amounts of money, and full-width letters made ASCII. Every
// text goes out in one of the engine's rotating static buffers.
#include "game/manager/FZkGameMgr.h"

#include <cstring>

namespace
{
// The index is the value itself. Entry 10 doubles as the tens mark in AppendDateNumber, so the
// order and the length must stay.
const TCHAR* const Numerals[] = {TEXT("零"), TEXT("一"), TEXT("二"), TEXT("三"), TEXT("四"), TEXT("五"),
                                 TEXT("六"), TEXT("七"), TEXT("八"), TEXT("九"), TEXT("十")};
// The twelve double-hours of the Chinese day. Hours count from 1, so hour 1 is entry 0.
const TCHAR* const HourNames[] = {TEXT("子"), TEXT("丑"), TEXT("寅"), TEXT("卯"), TEXT("辰"), TEXT("巳"),
                                  TEXT("午"), TEXT("未"), TEXT("申"), TEXT("酉"), TEXT("戌"), TEXT("亥")};
const TCHAR* const GenderNames[] = {TEXT("男"), TEXT("女")};
const TCHAR* const MonthUnit = TEXT("月");
const TCHAR* const DayUnit = TEXT("日");
const TCHAR* const HourUnit = TEXT("時");
const TCHAR* const TenThousand = TEXT("萬");
const TCHAR* const HundredMillion = TEXT("億");
const TCHAR* const GoldCoins = TEXT("金幣");

// An amount with every bit set stands for the own role's money.
constexpr DWORD OwnMoney = 0xFFFFFFFFu;

// The result belongs to the engine's rotation: callers don't free it, and must copy it if it has
// to outlive later calls that take buffers. Longer text is cut to the buffer.
TCHAR* StaticCopy(const TCHAR* Text)
{
    TCHAR* Result = appStaticString1024();
    appStrncpy(Result, Text, STATIC_STRING_SIZE);
    return Result;
}

// The limit is the size of the whole destination, so Dest must be one of the static buffers and
// not a shorter array.
void Append(TCHAR* Dest, const TCHAR* Text)
{
    appStrncat(Dest, Text, STATIC_STRING_SIZE);
}

// A month or a day in numerals: 10 "十", 12 "十二", 20 "二十", 23 "二十三".
void AppendDateNumber(TCHAR* Dest, INT Value)
{
    // The leading digit is written from 20 on: 23 gives 二, 十, 三, while 12 starts directly with 十.
    if (Value / 10 > 1 && Value / 10 <= 10)
        Append(Dest, Numerals[Value / 10]);
    if (Value > 9)
        Append(Dest, Numerals[10]);
    const INT Units = Value % 10;
    // A zero unit is left out, so 20 ends with 十. A value of 0 appends nothing at all.
    if (Units > 0)
        Append(Dest, Numerals[Units]);
}
} // namespace

// Numbers outside 0 to 10 give an empty text, not null.
TCHAR* FZkGameMgr::GetChineseNumberName(INT N)
{
    return StaticCopy(N >= 0 && N <= 10 ? Numerals[N] : TEXT(""));
}

TCHAR* FZkGameMgr::GetHourName(INT Hour)
{
    return StaticCopy(Hour >= 1 && Hour <= 12 ? HourNames[Hour - 1] : TEXT(""));
}

// Month 12, day 23, hour 1 gives 十二月二十三日子時. GetHourName takes another buffer of the rotation, so
// Result is not disturbed. An hour outside 1 to 12 leaves just the unit 時.
TCHAR* FZkGameMgr::GetTimeStr(INT Month, INT Day, INT Hour)
{
    TCHAR* Result = appStaticString1024();
    AppendDateNumber(Result, Month);
    Append(Result, MonthUnit);
    AppendDateNumber(Result, Day);
    Append(Result, DayUnit);
    Append(Result, GetHourName(Hour));
    Append(Result, HourUnit);
    return Result;
}

TCHAR* FZkGameMgr::GetGenderStr(BYTE Gender)
{
    return StaticCopy(Gender < ARRAY_COUNT(GenderNames) ? GenderNames[Gender] : TEXT(""));
}

// Splits the number into groups of four digits: 120030045 becomes 1億2003萬0045. Groups that are
// zero are left out, so 100000000 is plain 1億.
TCHAR* FZkGameMgr::GetCathayNumberString(INT N)
{
    TCHAR* Result = appStaticString1024();
    // Zero would skip the three groups below and come out empty, so it has its own case.
    if (N == 0)
        return StaticCopy(TEXT("0"));
    TCHAR Part[32];
    bool bGrouped = false;
    if (N / 100000000)
    {
        appSnprintf(Part, ARRAY_COUNT(Part), TEXT("%d%s"), N / 100000000, HundredMillion);
        Append(Result, Part);
        bGrouped = true;
    }
    const INT Rest = N % 100000000;
    if (Rest / 10000)
    {
        appSnprintf(Part, ARRAY_COUNT(Part), TEXT("%d%s"), Rest / 10000, TenThousand);
        Append(Result, Part);
        bGrouped = true;
    }
    if (Rest % 10000)
    {
        // After a larger group the last four digits are padded, or 100000005 would lose its zeros;
        // it gives 1億0005. Standing alone, 45 stays 45.
        appSnprintf(Part, ARRAY_COUNT(Part), bGrouped ? TEXT("%04d") : TEXT("%d"), Rest % 10000);
        Append(Result, Part);
    }
    return Result;
}

// Works on a copy, so the caller's text is unchanged; null gives an empty text.
TCHAR* FZkGameMgr::TransferHoloAlphabetToHalf(const TCHAR* Text)
{
    TCHAR* Result = StaticCopy(Text ? Text : TEXT(""));
    for (TCHAR* C = Result; *C; C++)
    {
        const bool bDigit = *C >= 0xFF10 && *C <= 0xFF19;
        const bool bUpper = *C >= 0xFF21 && *C <= 0xFF3A;
        const bool bLower = *C >= 0xFF41 && *C <= 0xFF5A;
        // The full-width forms lie 0xFEE0 above their ASCII letters: 0xFF21 becomes 0x41, A.
        // Full-width punctuation and spaces are outside the three ranges and stay.
        if (bDigit || bUpper || bLower)
            *C = static_cast<TCHAR>(*C - 0xFEE0);
    }
    return Result;
}

// Reverses the bytes in place, so a second call with the same length restores them. Bytes 1 2 3
// become 3 2 1; the middle byte of an odd length stays.
void FZkGameMgr::DataEnDeCode(BYTE* Data, INT Length)
{
    for (INT i = 0; i < Length / 2; i++)
    {
        const BYTE Swap = Data[i];
        Data[i] = Data[Length - 1 - i];
        Data[Length - 1 - i] = Swap;
    }
}

// Parts needs room for two values: 123456 gives 3456 in the first and 12, the ten thousands, in
// the second. Without role data Parts is left unwritten, even for an ordinary amount.
void FZkGameMgr::f_FormatMoney(DWORD* Parts, DWORD Amount)
{
    if (!MyRoleData)
        return;
    if (Amount == OwnMoney)
        Amount = static_cast<DWORD>(MyRoleData->Attrib.Money);
    Parts[0] = Amount % 10000;
    Parts[1] = Amount / 10000;
}

// 123456 gives 12萬3456 and 120000 gives 12萬. The rest is not padded here, unlike in
// GetCathayNumberString: 100005 gives 10萬5. Amount 0 gives an empty text, even when the unit is
// asked for.
TCHAR* FZkGameMgr::f_FormatMoneyStr(DWORD Amount, bool WithUnit)
{
    TCHAR* Result = appStaticString1024();
    if (Amount == 0)
        return Result;
    TCHAR Part[32];
    if (Amount / 10000)
    {
        appSnprintf(Part, ARRAY_COUNT(Part), TEXT("%u%s"), Amount / 10000, TenThousand);
        Append(Result, Part);
        if (Amount % 10000)
            Append(Result, appItoa(static_cast<INT>(Amount % 10000)));
    }
    else
        Append(Result, appItoa(static_cast<INT>(Amount)));
    if (WithUnit)
        Append(Result, GoldCoins);
    return Result;
}
