// The core's TCHAR string functions: copying, comparing, searching, numbers
// and the rotating static buffers.
#include "CoreString.h"

#include <climits>
#include <cstdlib>
#include <string>

namespace
{
const TCHAR EmptyText[] = {0};

const TCHAR* OrEmpty(const TCHAR* S)
{
    return S ? S : EmptyText;
}

INT CompareUnits(TCHAR A, TCHAR B)
{
    return static_cast<INT>(A) - static_cast<INT>(B);
}

bool IsAlnum(TCHAR C)
{
    return appIsAlpha(C) || appIsDigit(C);
}

INT DigitValue(TCHAR C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'z')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'Z')
        return C - 'A' + 10;
    return 99;
}

const TCHAR* SkipBlanks(const TCHAR* S)
{
    while (appIsSpace(*S))
        S++;
    return S;
}

INT Saturate(long long V)
{
    return V > INT_MAX ? INT_MAX : V < INT_MIN ? INT_MIN : static_cast<INT>(V);
}

// One ring of STATIC_STRING_COUNT buffers of a character type.
template <class T> T* NextStaticBuffer()
{
    static T Buffers[STATIC_STRING_COUNT][STATIC_STRING_SIZE];
    static INT Next = 0;
    T* Result = Buffers[Next];
    Next = (Next + 1) % STATIC_STRING_COUNT;
    Result[0] = 0;
    return Result;
}
} // namespace

INT appStrlen(const TCHAR* S)
{
    S = OrEmpty(S);
    INT Len = 0;
    while (S[Len])
        Len++;
    return Len;
}

TCHAR* appStrcpy(TCHAR* Dest, const TCHAR* Src)
{
    Src = OrEmpty(Src);
    TCHAR* D = Dest;
    while ((*D++ = *Src++) != 0)
    {
    }
    return Dest;
}

TCHAR* appStrncpy(TCHAR* Dest, const TCHAR* Src, INT MaxLen)
{
    if (MaxLen <= 0)
        return Dest;
    Src = OrEmpty(Src);
    INT i = 0;
    for (; i < MaxLen - 1 && Src[i]; i++)
        Dest[i] = Src[i];
    for (; i < MaxLen; i++)
        Dest[i] = 0;
    return Dest;
}

TCHAR* appStrcat(TCHAR* Dest, const TCHAR* Src)
{
    appStrcpy(Dest + appStrlen(Dest), Src);
    return Dest;
}

TCHAR* appStrncat(TCHAR* Dest, const TCHAR* Src, INT MaxLen)
{
    INT Len = appStrlen(Dest);
    if (MaxLen - Len > 0)
        appStrncpy(Dest + Len, Src, MaxLen - Len);
    return Dest;
}

INT appStrncmp(const TCHAR* A, const TCHAR* B, INT Count)
{
    A = OrEmpty(A);
    B = OrEmpty(B);
    for (INT i = 0; i < Count; i++)
    {
        if (A[i] != B[i] || !A[i])
            return CompareUnits(A[i], B[i]);
    }
    return 0;
}

// Folds to lower case, as the original platform's case-insensitive compare
// does, so that '_' sorts before the letters.
INT appStrnicmp(const TCHAR* A, const TCHAR* B, INT Count)
{
    A = OrEmpty(A);
    B = OrEmpty(B);
    for (INT i = 0; i < Count; i++)
    {
        TCHAR CA = appToLower(A[i]), CB = appToLower(B[i]);
        if (CA != CB || !CA)
            return CompareUnits(CA, CB);
    }
    return 0;
}

INT appStrcmp(const TCHAR* A, const TCHAR* B)
{
    return appStrncmp(A, B, INT_MAX);
}

INT appStricmp(const TCHAR* A, const TCHAR* B)
{
    return appStrnicmp(A, B, INT_MAX);
}

const TCHAR* appStrfind(const TCHAR* Str, const TCHAR* Find)
{
    if (!Str || !Find || !*Find)
        return nullptr;
    const INT FindLen = appStrlen(Find);
    bool AfterAlnum = false;
    for (const TCHAR* S = Str; *S; S++)
    {
        if (!AfterAlnum && !appStrnicmp(S, Find, FindLen))
            return S;
        AfterAlnum = IsAlnum(*S);
    }
    return nullptr;
}

const TCHAR* appStrstr(const TCHAR* Str, const TCHAR* Find)
{
    if (!Str || !Find)
        return nullptr;
    const INT FindLen = appStrlen(Find);
    for (const TCHAR* S = Str;; S++)
    {
        if (!appStrncmp(S, Find, FindLen))
            return S;
        if (!*S)
            return nullptr;
    }
}

const TCHAR* appStrchr(const TCHAR* Str, INT C)
{
    if (!Str)
        return nullptr;
    for (;; Str++)
    {
        if (*Str == static_cast<TCHAR>(C))
            return Str;
        if (!*Str)
            return nullptr;
    }
}

TCHAR appToUpper(TCHAR C)
{
    return C >= 'a' && C <= 'z' ? static_cast<TCHAR>(C - 'a' + 'A') : C;
}

TCHAR appToLower(TCHAR C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<TCHAR>(C - 'A' + 'a') : C;
}

UBOOL appIsDigit(TCHAR C)
{
    return C >= '0' && C <= '9';
}

UBOOL appIsAlpha(TCHAR C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

UBOOL appIsSpace(TCHAR C)
{
    return C == ' ' || (C >= '\t' && C <= '\r');
}

INT appAtoi(const TCHAR* S)
{
    return appStrtoi(S, nullptr, 10);
}

FLOAT appAtof(const TCHAR* S)
{
    // Only ASCII can belong to a number: narrow up to the first other unit.
    std::string Narrow;
    for (S = OrEmpty(S); *S && *S < 0x80; S++)
        Narrow += static_cast<char>(*S);
    return std::strtof(Narrow.c_str(), nullptr);
}

INT appStrtoi(const TCHAR* S, TCHAR** End, INT Base)
{
    const TCHAR* P = SkipBlanks(OrEmpty(S));
    bool Negative = false;
    if (*P == '+' || *P == '-')
        Negative = *P++ == '-';
    const bool HexPrefix = P[0] == '0' && (P[1] == 'x' || P[1] == 'X') && DigitValue(P[2]) < 16;
    if ((Base == 0 || Base == 16) && HexPrefix)
    {
        P += 2;
        Base = 16;
    }
    else if (Base == 0)
        Base = P[0] == '0' ? 8 : 10;

    const TCHAR* Digits = P;
    long long Value = 0;
    for (; DigitValue(*P) < Base; P++)
    {
        Value = Value * Base + DigitValue(*P);
        if (Value > 1LL << 32)
            Value = 1LL << 32; // beyond either limit: keep reading, saturate below
    }
    if (End)
        *End = const_cast<TCHAR*>(P == Digits ? OrEmpty(S) : P);
    return Saturate(Negative ? -Value : Value);
}

const TCHAR* appItoa(INT Value)
{
    TCHAR* Result = appStaticString1024();
    appSnprintf(Result, STATIC_STRING_SIZE, TEXT("%i"), Value);
    return Result;
}

TCHAR* appStaticString1024()
{
    return NextStaticBuffer<TCHAR>();
}

ANSICHAR* appAnsiStaticString1024()
{
    return NextStaticBuffer<ANSICHAR>();
}
