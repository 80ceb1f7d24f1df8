// The engine's string of TCHAR. Comparison with == ignores case, as the
// engine's does.
#pragma once

#include "CoreString.h"
#include "TArray.h"

#include <string>

class CORE_API FString
{
public:
    FString() = default;
    FString(const TCHAR* In) : Data(In ? In : TEXT("")) {}
    // Widens each byte (for file names and ASCII literals; Big5 texts go
    // through winToUNICODE).
    explicit FString(const ANSICHAR* In);
    FString(INT InCount, const TCHAR* In) : Data(In, InCount) {}
    FString(std::u16string In) : Data(std::move(In)) {}

    const TCHAR* operator*() const { return Data.c_str(); }
    INT Len() const { return static_cast<INT>(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    void Empty() { Data.clear(); }
    TCHAR operator[](INT i) const
    {
        check(i >= 0 && i <= Len());
        return Data.c_str()[i];
    }
    // Direct access to the characters, for code that edits in place.
    std::u16string& GetCharArray() { return Data; }
    const std::u16string& GetCharArray() const { return Data; }

    FString& operator+=(const TCHAR* S)
    {
        Data += S ? S : TEXT("");
        return *this;
    }
    FString& operator+=(const FString& S)
    {
        Data += S.Data;
        return *this;
    }
    FString& operator+=(TCHAR C)
    {
        Data += C;
        return *this;
    }
    FString operator+(const TCHAR* S) const { return FString(*this) += S; }
    FString operator+(const FString& S) const { return FString(*this) += S; }
    friend FString operator+(const TCHAR* A, const FString& B) { return FString(A) += B; }
    // Path concatenation: adds a '/' when neither side has a separator there
    // ('/' or '\\'; the path mapping takes both).
    FString operator*(const FString& S) const;

    bool operator==(const FString& S) const;
    bool operator!=(const FString& S) const { return !(*this == S); }
    bool operator==(const TCHAR* S) const;
    bool operator!=(const TCHAR* S) const { return !(*this == S); }
    bool operator<(const FString& S) const;

    // Parts of the text; counts and positions outside it are clamped to it.
    FString Left(INT Count) const;
    FString LeftChop(INT Count) const; // all but the last Count characters
    FString Right(INT Count) const;
    FString Mid(INT Start, INT Count = MAXINT) const;
    // Position of SubStr (case-sensitive), searching from the right when
    // Right is set; INDEX_NONE when absent.
    INT InStr(const TCHAR* SubStr, bool Right = false) const;
    INT InStr(const FString& SubStr, bool Right = false) const { return InStr(*SubStr, Right); }
    // Splits around the first (or with Right the last) occurrence of InS;
    // false, with LeftS and RightS untouched, when it is not there.
    bool Split(const FString& InS, FString* LeftS, FString* RightS, bool Right = false) const;
    // Upper and lower case (ASCII letters).
    FString Caps() const;
    FString Locs() const;
    // Every occurrence of From (case-sensitive) replaced by To.
    FString Replace(const TCHAR* From, const TCHAR* To) const;
    // Empties Out and fills it with the pieces between the delimiters, empty
    // pieces included; returns their number.
    INT ParseIntoArray(const TCHAR* Delim, TArray<FString>* Out) const;
    // Without leading and trailing blanks.
    FString Trim() const;

    // Formats as appSprintf does, without a length limit.
    static FString Printf(const TCHAR* Fmt, ...);
    static FString Chr(TCHAR C) { return FString(std::u16string(1, C)); }

    // 8-bit copy that narrows each unit (ASCII texts, file names).
    std::string ToAnsi() const;
    std::string ToUtf8() const;

private:
    std::u16string Data;
};

CORE_API DWORD GetTypeHash(const FString& S);
CORE_API DWORD appStrihash(const TCHAR* S);
