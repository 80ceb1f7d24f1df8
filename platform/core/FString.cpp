// The engine's string: comparison and hashing ignore case (ASCII letters), as
// the engine's appStricmp does, so that FString keys of maps and ini files
// match whatever the case.
#include "FString.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

namespace
{
bool IsSeparator(TCHAR C)
{
    return C == '/' || C == '\\';
}

INT ClampTo(INT V, INT Lo, INT Hi)
{
    return V < Lo ? Lo : V > Hi ? Hi : V;
}
} // namespace

FString::FString(const ANSICHAR* In) : Data(appFromAnsi(In)) {}

FString FString::operator*(const FString& S) const
{
    FString Result(*this);
    // The IsEmpty test comes first because back() needs a character, and it keeps an empty left
    // side from turning S into an absolute path. "Data" * "a.dat" gives "Data/a.dat". Separators
    // already present are kept, so "Data/" * "/a" gives "Data//a".
    if (!IsEmpty() && !IsSeparator(Data.back()) && !(S.Len() && IsSeparator(S.Data.front())))
        Result += TEXT("/");
    return Result += S;
}

bool FString::operator==(const FString& S) const
{
    return appStricmp(**this, *S) == 0;
}

bool FString::operator==(const TCHAR* S) const
{
    return appStricmp(**this, S) == 0;
}

bool FString::operator<(const FString& S) const
{
    return appStricmp(**this, *S) < 0;
}

FString FString::Left(INT Count) const
{
    return Mid(0, Count);
}

FString FString::LeftChop(INT Count) const
{
    // Clamping Count first keeps the difference within 0 and Len(): "abcde" less 2 is Mid(0, 3),
    // "abc"; a Count of 9 gives an empty string and -1 the whole text.
    return Mid(0, Len() - ClampTo(Count, 0, Len()));
}

FString FString::Right(INT Count) const
{
    return Mid(Len() - ClampTo(Count, 0, Len()));
}

FString FString::Mid(INT Start, INT Count) const
{
    // The end is summed in 64 bits: the default Count is MAXINT.
    const INT Begin = ClampTo(Start, 0, Len());
    // The end counts from the unclamped Start, so Mid(-2, 5) of "abcdef" ends at 3 and gives
    // "abc". A negative Count puts the end before Begin and is clamped to an empty result.
    const INT End =
        static_cast<INT>(std::clamp<long long>(static_cast<long long>(Start) + Count, Begin, Len()));
    return FString(Data.substr(Begin, End - Begin));
}

INT FString::InStr(const TCHAR* SubStr, bool Right) const
{
    if (!SubStr)
        return INDEX_NONE;
    // An empty SubStr is found at 0 from the left and at Len() from the right.
    const size_t Pos = Right ? Data.rfind(SubStr) : Data.find(SubStr);
    return Pos == std::u16string::npos ? INDEX_NONE : static_cast<INT>(Pos);
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, bool Right) const
{
    const INT Pos = InStr(InS, Right);
    if (Pos == INDEX_NONE)
        return false;
    // Copies first: LeftS or RightS may be this string.
    FString L = Left(Pos), R = Mid(Pos + InS.Len());
    if (LeftS)
        *LeftS = L;
    if (RightS)
        *RightS = R;
    return true;
}

FString FString::Caps() const
{
    FString Result(*this);
    for (TCHAR& C : Result.Data)
        C = appToUpper(C);
    return Result;
}

FString FString::Locs() const
{
    FString Result(*this);
    for (TCHAR& C : Result.Data)
        C = appToLower(C);
    return Result;
}

FString FString::Replace(const TCHAR* From, const TCHAR* To) const
{
    const INT FromLen = appStrlen(From);
    // An empty From would match at Done again and again without moving on, so the loop below would
    // never end.
    if (!FromLen)
        return *this;
    const std::u16string With = To ? To : TEXT("");
    std::u16string Result;
    size_t Done = 0;
    // The search resumes after the match in the source text, so the inserted text is not searched
    // again: replacing "a" by "aa" ends, and "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t Pos; (Pos = Data.find(From, Done)) != std::u16string::npos; Done = Pos + FromLen)
        Result.append(Data, Done, Pos - Done).append(With);
    Result.append(Data, Done, std::u16string::npos);
    return FString(std::move(Result));
}

INT FString::ParseIntoArray(const TCHAR* Delim, TArray<FString>* Out) const
{
    Out->Empty();
    const INT DelimLen = appStrlen(Delim);
    if (!DelimLen)
    {
        Out->AddItem(*this);
        return Out->Num();
    }
    size_t Done = 0;
    for (size_t Pos; (Pos = Data.find(Delim, Done)) != std::u16string::npos; Done = Pos + DelimLen)
        Out->AddItem(FString(Data.substr(Done, Pos - Done)));
    // The rest after the last delimiter is added even when empty: "a,,b" gives three pieces, "a,"
    // gives "a" and an empty one, and an empty string gives one empty piece.
    Out->AddItem(FString(Data.substr(Done)));
    return Out->Num();
}

FString FString::Trim() const
{
    INT First = 0, Last = Len();
    while (First < Last && appIsSpace(Data[First]))
        First++;
    // The bound is First, not 0, so a text of blanks only ends with First equal to Last and gives
    // an empty string.
    while (Last > First && appIsSpace(Data[Last - 1]))
        Last--;
    return Mid(First, Last - First);
}

FString FString::Printf(const TCHAR* Fmt, ...)
{
    std::vector<TCHAR> Buffer(STATIC_STRING_SIZE);
    for (;;)
    {
        // The arguments are started anew on each pass, since a va_list is used up by the call that
        // reads it.
        va_list Args;
        va_start(Args, Fmt);
        const INT Written = appVsnprintf(Buffer.data(), static_cast<INT>(Buffer.size()), Fmt, Args);
        va_end(Args);
        // A negative result is taken as a buffer too small, which is doubled for the next pass.
        if (Written >= 0)
            return FString(Written, Buffer.data());
        Buffer.resize(Buffer.size() * 2);
    }
}

std::string FString::ToAnsi() const
{
    return appToAnsi(**this);
}

std::string FString::ToUtf8() const
{
    return appToUtf8(**this);
}

// Folding case here keeps the hash in step with operator==: strings that compare equal must hash
// alike, or a map would miss them. A null S hashes as an empty text.
DWORD appStrihash(const TCHAR* S)
{
    // FNV-1a over the upper-cased units, low byte then high byte.
    DWORD Hash = 2166136261u;
    for (; S && *S; S++)
    {
        const TCHAR C = appToUpper(*S);
        Hash = (Hash ^ (C & 0xFF)) * 16777619u;
        Hash = (Hash ^ (C >> 8)) * 16777619u;
    }
    return Hash;
}

DWORD GetTypeHash(const FString& S)
{
    return appStrihash(*S);
}
