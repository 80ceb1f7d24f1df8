// The core's printf-style formatter for TCHAR texts. Each %-directive is parsed
// here; numbers are rendered by the C library's snprintf, with the integer and
// floating-point widths of the original 32-bit platform ('l' is 32 bits, 'L'
// is a plain double there).
#include "CoreString.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
enum class ELength
{
    Default,
    Char,  // hh
    Short, // h
    Long,  // l, I32: 32 bits on the original platform
    Wide,  // ll, I64, j, z, t: 64 bits
    LongDouble,
};

struct FDirective
{
    std::string Flags; // any of "-+ 0#"
    INT Width = -1;
    INT Precision = -1;
    ELength Length = ELength::Default;
    TCHAR Conversion = 0;

    bool LeftAlign() const { return Flags.find('-') != std::string::npos; }
};

// Writes into the destination, counting what did not fit.
class FWriter
{
public:
    FWriter(TCHAR* InDest, INT InCapacity) : Dest(InDest), Capacity(InCapacity) {}

    void Put(TCHAR C)
    {
        if (Count < Capacity - 1)
            Dest[Count++] = C;
        else
            bCut = true;
    }
    void Put(const TCHAR* S, INT Len)
    {
        for (INT i = 0; i < Len; i++)
            Put(S[i]);
    }
    void PutSpaces(INT N)
    {
        for (INT i = 0; i < N; i++)
            Put(' ');
    }
    // A text padded with blanks to the directive's width.
    void PutPadded(const TCHAR* S, INT Len, const FDirective& Dir)
    {
        const INT Pad = Dir.Width > Len ? Dir.Width - Len : 0;
        if (!Dir.LeftAlign())
            PutSpaces(Pad);
        Put(S, Len);
        if (Dir.LeftAlign())
            PutSpaces(Pad);
    }
    void PutNarrow(const std::string& S)
    {
        for (char C : S)
            Put(static_cast<TCHAR>(static_cast<unsigned char>(C)));
    }
    INT Finish()
    {
        Dest[Count] = 0;
        return bCut ? -1 : Count;
    }

private:
    TCHAR* Dest;
    INT Capacity;
    INT Count = 0;
    bool bCut = false;
};

// Reads a width or precision: digits, or '*' taken from the arguments.
INT ParseNumber(const TCHAR*& P, va_list& Args)
{
    if (*P == '*')
    {
        P++;
        return va_arg(Args, int);
    }
    INT N = 0;
    while (appIsDigit(*P))
    {
        if (N < 100000)
            N = N * 10 + (*P - '0');
        P++;
    }
    return N;
}

ELength ParseLength(const TCHAR*& P)
{
    auto Take = [&P](const char* Word)
    {
        INT i = 0;
        while (Word[i] && P[i] == Word[i])
            i++;
        if (Word[i])
            return false;
        P += i;
        return true;
    };
    if (Take("hh"))
        return ELength::Char;
    if (Take("h"))
        return ELength::Short;
    if (Take("ll") || Take("I64") || Take("j") || Take("z") || Take("t"))
        return ELength::Wide;
    if (Take("l") || Take("I32"))
        return ELength::Long;
    if (Take("L"))
        return ELength::LongDouble;
    return ELength::Default;
}

// Parses the directive after a '%'; P is left on the conversion character.
FDirective ParseDirective(const TCHAR*& P, va_list& Args)
{
    FDirective Dir;
    for (; *P == '-' || *P == '+' || *P == ' ' || *P == '0' || *P == '#'; P++)
        Dir.Flags += static_cast<char>(*P);
    if (appIsDigit(*P) || *P == '*')
    {
        Dir.Width = ParseNumber(P, Args);
        if (Dir.Width < 0)
        {
            Dir.Flags += '-';
            Dir.Width = -Dir.Width;
        }
    }
    if (*P == '.')
    {
        P++;
        Dir.Precision = ParseNumber(P, Args);
    }
    Dir.Length = ParseLength(P);
    Dir.Conversion = *P;
    return Dir;
}

// The printf format for snprintf: flags, width, precision, then Tail.
std::string NarrowDirective(const FDirective& Dir, const char* Tail)
{
    std::string F = "%" + Dir.Flags;
    if (Dir.Width >= 0)
        F += std::to_string(Dir.Width);
    if (Dir.Precision >= 0)
        F += "." + std::to_string(Dir.Precision);
    return F + Tail;
}

// Format is one directive of the caller's format, rebuilt at run time.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <class T> std::string Render(const std::string& Format, T Value)
{
    const int Len = std::snprintf(nullptr, 0, Format.c_str(), Value);
    if (Len <= 0)
        return std::string();
    std::vector<char> Buffer(Len + 1);
    std::snprintf(Buffer.data(), Buffer.size(), Format.c_str(), Value);
    return std::string(Buffer.data(), Len);
}
#pragma GCC diagnostic pop

bool IsSigned(TCHAR Conversion)
{
    return Conversion == 'd' || Conversion == 'i';
}

// Integer arguments are read at the width their length modifier names.
long long SignedArg(ELength Length, va_list& Args)
{
    switch (Length)
    {
    case ELength::Char:
        return static_cast<signed char>(va_arg(Args, int));
    case ELength::Short:
        return static_cast<short>(va_arg(Args, int));
    case ELength::Wide:
        return va_arg(Args, long long);
    default:
        return va_arg(Args, int);
    }
}

unsigned long long UnsignedArg(ELength Length, va_list& Args)
{
    switch (Length)
    {
    case ELength::Char:
        return static_cast<unsigned char>(va_arg(Args, unsigned int));
    case ELength::Short:
        return static_cast<unsigned short>(va_arg(Args, unsigned int));
    case ELength::Wide:
        return va_arg(Args, unsigned long long);
    default:
        return va_arg(Args, unsigned int);
    }
}

void PutInteger(FWriter& Out, const FDirective& Dir, va_list& Args)
{
    const char Tail[] = {'l', 'l', static_cast<char>(Dir.Conversion), 0};
    const std::string Format = NarrowDirective(Dir, Tail);
    if (IsSigned(Dir.Conversion))
        Out.PutNarrow(Render(Format, SignedArg(Dir.Length, Args)));
    else
        Out.PutNarrow(Render(Format, UnsignedArg(Dir.Length, Args)));
}

void PutFloat(FWriter& Out, const FDirective& Dir, va_list& Args)
{
    const char Tail[] = {static_cast<char>(Dir.Conversion), 0};
    Out.PutNarrow(Render(NarrowDirective(Dir, Tail), va_arg(Args, double)));
}

// Pointers as the original platform shows them: upper-case hex digits, zero
// padded to the pointer's width, no prefix.
void PutPointer(FWriter& Out, const FDirective& Dir, va_list& Args)
{
    FDirective Hex = Dir;
    Hex.Flags = Dir.LeftAlign() ? "-" : "";
    Hex.Precision = 2 * sizeof(void*);
    Out.PutNarrow(Render(NarrowDirective(Hex, "llX"),
                         static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(va_arg(Args, void*)))));
}

void PutChar(FWriter& Out, const FDirective& Dir, va_list& Args)
{
    const TCHAR C = static_cast<TCHAR>(va_arg(Args, int));
    Out.PutPadded(&C, 1, Dir);
}

// %s and %ls take a TCHAR text; %hs and %S an 8-bit one, widened unit by unit.
void PutString(FWriter& Out, const FDirective& Dir, va_list& Args)
{
    std::u16string Text;
    if (Dir.Length == ELength::Short || Dir.Conversion == 'S')
    {
        const char* S = va_arg(Args, const char*);
        Text = S ? appFromAnsi(S) : u"(null)";
    }
    else
    {
        const TCHAR* S = va_arg(Args, const TCHAR*);
        Text = S ? S : u"(null)";
    }
    if (Dir.Precision >= 0 && Dir.Precision < static_cast<INT>(Text.size()))
        Text.resize(Dir.Precision);
    Out.PutPadded(Text.data(), static_cast<INT>(Text.size()), Dir);
}

// Puts the argument of one directive; false when the conversion is not known.
bool PutArgument(FWriter& Out, const FDirective& Dir, va_list& Args)
{
    switch (Dir.Conversion)
    {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        PutInteger(Out, Dir, Args);
        return true;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        PutFloat(Out, Dir, Args);
        return true;
    case 'p':
        PutPointer(Out, Dir, Args);
        return true;
    case 'c':
        PutChar(Out, Dir, Args);
        return true;
    case 's':
    case 'S':
        PutString(Out, Dir, Args);
        return true;
    default:
        return false;
    }
}
} // namespace

INT appVsnprintf(TCHAR* Dest, INT DestChars, const TCHAR* Fmt, va_list InArgs)
{
    if (!Dest || DestChars <= 0)
        return -1;
    FWriter Out(Dest, DestChars);
    va_list Args;
    va_copy(Args, InArgs);
    for (const TCHAR* P = Fmt ? Fmt : TEXT(""); *P; P++)
    {
        if (*P != '%')
        {
            Out.Put(*P);
            continue;
        }
        const TCHAR* Start = P++;
        if (*P == '%')
        {
            Out.Put('%');
            continue;
        }
        const FDirective Dir = ParseDirective(P, Args);
        if (!PutArgument(Out, Dir, Args))
        {
            // An unknown directive is kept as it stands, and takes no argument.
            Out.Put(Start, static_cast<INT>(P - Start) + (*P ? 1 : 0));
            if (!*P)
                break;
        }
    }
    va_end(Args);
    return Out.Finish();
}

INT appSnprintf(TCHAR* Dest, INT DestChars, const TCHAR* Fmt, ...)
{
    va_list Args;
    va_start(Args, Fmt);
    INT Result = appVsnprintf(Dest, DestChars, Fmt, Args);
    va_end(Args);
    return Result;
}

INT appSprintf(TCHAR* Dest, const TCHAR* Fmt, ...)
{
    va_list Args;
    va_start(Args, Fmt);
    INT Result = appVsnprintf(Dest, STATIC_STRING_SIZE, Fmt, Args);
    va_end(Args);
    return Result;
}
