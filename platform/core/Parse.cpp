// Parsing of command lines and command texts: switches, KEY=value pairs,
// command words, tokens and lines.
#include "CoreApp.h"

#include "CoreString.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{
// Ends an unquoted value. Line ends count here but not in IsSpaceOrTab, so a token can contain a
// line break while a value cannot, unless quoted.
bool IsBlank(TCHAR C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

bool IsSpaceOrTab(TCHAR C)
{
    return C == ' ' || C == '\t';
}

const TCHAR* SkipSpacesAndTabs(const TCHAR* S)
{
    while (IsSpaceOrTab(*S))
        S++;
    return S;
}

// Where the value of Match starts in Stream, or null when Match is absent.
const TCHAR* FindValue(const TCHAR* Stream, const TCHAR* Match)
{
    // Match includes its own separator: with "PORT=" the text "PORT=7777" gives a pointer to
    // "7777".
    const TCHAR* Found = appStrfind(Stream, Match);
    return Found ? Found + appStrlen(Match) : nullptr;
}

// The value at Start: quoted text without its quotes, or up to a blank.
std::u16string ValueText(const TCHAR* Start)
{
    const bool Quoted = *Start == '"';
    // For a quoted value both pointers step past the opening quote. The text "a b" in quotes gives
    // a b, without quotes just a. If the closing quote is absent, the value runs to the end of the
    // text.
    const TCHAR* End = Quoted ? ++Start : Start;
    while (*End && (Quoted ? *End != '"' : !IsBlank(*End)))
        End++;
    return std::u16string(Start, End);
}

bool StartsNumber(const TCHAR* S)
{
    if (*S == '-' || *S == '+')
        S++;
    // "-5", "+.5" and "7x" pass; "-", "." and "abc" do not. S[1] is read only after a dot, so it
    // is at worst the terminator.
    return appIsDigit(*S) || (*S == '.' && appIsDigit(S[1]));
}

// The numeric forms: Convert turns the value's start into the number.
template <class T, class FConvert>
UBOOL ParseNumber(const TCHAR* Stream, const TCHAR* Match, T& Value, FConvert Convert)
{
    const TCHAR* Start = FindValue(Stream, Match);
    // Value is left untouched when this fails, so a caller can preset a default. A number in
    // quotes is refused, because a quote does not start a number.
    if (!Start || !StartsNumber(Start))
        return 0;
    Value = Convert(Start);
    return 1;
}

// One token as ParseToken reads it; Append receives its characters.
template <class FAppend> void ReadToken(const TCHAR*& Str, UBOOL UseEscape, FAppend Append)
{
    Str = SkipSpacesAndTabs(Str);
    if (*Str != '"')
    {
        // Quotes are special only at the start of a token; further on they are ordinary
        // characters. Str stops at the blank, which the next call skips.
        while (*Str && !IsSpaceOrTab(*Str))
            Append(*Str++);
        return;
    }
    Str++;
    while (*Str && *Str != '"')
    {
        TCHAR C = *Str++;
        // With UseEscape a backslash yields the next character literally, so an escaped quote does
        // not end the token. A backslash that is the last character of the text stays as it is.
        if (C == '\\' && UseEscape && *Str)
            C = *Str++;
        Append(C);
    }
    // The closing quote is consumed so that the next token starts after it.
    if (*Str == '"')
        Str++;
}
} // namespace

// Compares whole words: "-log" matches "log", but "-logfile" does not.
UBOOL ParseParam(const TCHAR* Stream, const TCHAR* Param)
{
    if (!Stream || !Param || !*Param)
        return 0;
    const INT ParamLen = appStrlen(Param);
    for (const TCHAR* S = Stream; *S;)
    {
        while (appIsSpace(*S))
            S++;
        const TCHAR* Word = S;
        while (*S && !appIsSpace(*S))
            S++;
        const TCHAR* Bare = (*Word == '-' || *Word == '/') ? Word + 1 : Word;
        // Trying the word with and without its sign lets Param be given either way. Trailing
        // spaces leave an empty word, which cannot match because ParamLen is above zero.
        for (const TCHAR* Candidate : {Word, Bare})
            if (S - Candidate == ParamLen && !appStrnicmp(Candidate, Param, ParamLen))
                return 1;
    }
    return 0;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FString& Value)
{
    const TCHAR* Start = FindValue(Stream, Match);
    // Only an absent Match gives 0; a key with an empty value gives 1 and an empty Value.
    if (!Start)
        return 0;
    Value = FString(ValueText(Start));
    return 1;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, INT MaxLen)
{
    const TCHAR* Start = FindValue(Stream, Match);
    if (!Start || MaxLen <= 0)
        return 0;
    appStrncpy(Value, ValueText(Start).c_str(), MaxLen);
    return 1;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, INT& Value)
{
    return ParseNumber(Stream, Match, Value, [](const TCHAR* S) { return appAtoi(S); });
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, DWORD& Value)
{
    // As the original's 32-bit strtoul: "-1" is 0xFFFFFFFF, larger numbers saturate.
    return ParseNumber(Stream, Match, Value,
                       [](const TCHAR* S)
                       {
                           // Read in 64 bits so that the cap can work: 4294967296 is seen whole
                           // and becomes 0xFFFFFFFF, and "-1" wraps to the largest 64-bit number
                           // and is capped to the same.
                           const unsigned long long V =
                               std::strtoull(appToAnsi(ValueText(S).c_str()).c_str(), nullptr, 10);
                           return static_cast<DWORD>(std::min<unsigned long long>(V, 0xFFFFFFFFull));
                       });
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, WORD& Value)
{
    // The cast keeps the low 16 bits: 65537 gives 1.
    return ParseNumber(Stream, Match, Value, [](const TCHAR* S) { return static_cast<WORD>(appAtoi(S)); });
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, BYTE& Value)
{
    return ParseNumber(Stream, Match, Value, [](const TCHAR* S) { return static_cast<BYTE>(appAtoi(S)); });
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FLOAT& Value)
{
    return ParseNumber(Stream, Match, Value, [](const TCHAR* S) { return appAtof(S); });
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FName& Value)
{
    FString Text;
    if (!Parse(Stream, Match, Text))
        return 0;
    Value = FName(*Text);
    return 1;
}

UBOOL ParseUBOOL(const TCHAR* Stream, const TCHAR* Match, UBOOL& OnOff)
{
    FString Text;
    if (!Parse(Stream, Match, Text))
        return 0;
    // Once Match is found, a text other than these four words means off and still returns 1.
    // Without Match, OnOff keeps its value.
    OnOff = 0;
    for (const TCHAR* Yes : {TEXT("True"), TEXT("On"), TEXT("Yes"), TEXT("1")})
        if (!appStricmp(*Text, Yes))
            OnOff = 1;
    return 1;
}

UBOOL ParseCommand(const TCHAR** Stream, const TCHAR* Match)
{
    *Stream = SkipSpacesAndTabs(*Stream);
    const INT Len = appStrlen(Match);
    if (appStrnicmp(*Stream, Match, Len) != 0)
        return 0;
    // The command must end here, so "GET" does not match "GETALL" or "GET2". The index is in range
    // because the Len characters before it have just matched.
    const TCHAR Next = (*Stream)[Len];
    if (appIsAlpha(Next) || appIsDigit(Next))
        return 0;
    *Stream = SkipSpacesAndTabs(*Stream + Len);
    return 1;
}

UBOOL ParseToken(const TCHAR*& Str, FString& Arg, UBOOL UseEscape)
{
    std::u16string Token;
    ReadToken(Str, UseEscape, [&](TCHAR C) { Token += C; });
    Arg = FString(std::move(Token));
    // An empty quoted token also gives 0, though Str has moved past it.
    return !Arg.IsEmpty();
}

UBOOL ParseToken(const TCHAR*& Str, TCHAR* Result, INT MaxLen, UBOOL UseEscape)
{
    INT Len = 0;
    ReadToken(Str, UseEscape,
              [&](TCHAR C)
              {
                  // Characters that do not fit are dropped but still consumed, so the next call
                  // begins at the next token. With MaxLen 4, "abcdef" stores "abc" and the
                  // terminator.
                  if (Len + 1 < MaxLen)
                      Result[Len++] = C;
              });
    if (MaxLen > 0)
        Result[Len] = 0;
    return Len != 0;
}

UBOOL ParseLine(const TCHAR** Stream, FString& Result)
{
    Result.Empty();
    // Only the end of the text gives 0; an empty line gives 1 with an empty Result.
    if (!**Stream)
        return 0;
    std::u16string Line;
    while (**Stream && **Stream != '\r' && **Stream != '\n')
        Line += *(*Stream)++;
    // "\r\n", a lone "\r" and a lone "\n" each end one line, so "a\r\n\nb" reads as "a", "" and
    // "b".
    if (**Stream == '\r')
        (*Stream)++;
    if (**Stream == '\n')
        (*Stream)++;
    Result = FString(std::move(Line));
    return 1;
}
