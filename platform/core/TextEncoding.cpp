// Texts between the engine's 16-bit units and 8-bit forms that need no code
// page: unit-by-unit copies (file names, ASCII) and UTF-8 (logs, console).
#include "CoreString.h"

namespace
{
// Stands in for input that cannot be decoded or paired.
constexpr char32_t Replacement = 0xFFFD;

bool IsHighSurrogate(char32_t U)
{
    return U >= 0xD800 && U <= 0xDBFF;
}

bool IsLowSurrogate(char32_t U)
{
    return U >= 0xDC00 && U <= 0xDFFF;
}

// Picks the shortest form for C, which must be a valid code point, as nothing is checked here.
// U+20AC takes three bytes: E2 82 AC.
void AppendUtf8(std::string& Out, char32_t C)
{
    if (C < 0x80)
        Out += static_cast<char>(C);
    else if (C < 0x800)
    {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
    else if (C < 0x10000)
    {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
    else
    {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

// Code points above 0xFFFF become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving D83D
// and DE00.
void AppendUtf16(std::u16string& Out, char32_t C)
{
    if (C < 0x10000)
        Out += static_cast<char16_t>(C);
    else
    {
        C -= 0x10000;
        Out += static_cast<char16_t>(0xD800 + (C >> 10));
        Out += static_cast<char16_t>(0xDC00 + (C & 0x3FF));
    }
}

// Decodes one UTF-8 sequence at S (not past its terminator); S is advanced
// past what was read. A malformed sequence gives U+FFFD and skips one byte.
char32_t DecodeUtf8(const unsigned char*& S)
{
    const unsigned char Lead = *S++;
    if (Lead < 0x80)
        return Lead;
    // C0 and C1 could only start overlong forms, and F5 upwards would exceed U+10FFFF, so they are
    // refused along with stray continuation bytes.
    const INT Extra = Lead >= 0xC2 && Lead <= 0xDF   ? 1
                      : Lead >= 0xE0 && Lead <= 0xEF ? 2
                      : Lead >= 0xF0 && Lead <= 0xF4 ? 3
                                                     : -1;
    if (Extra < 0)
        return Replacement;
    // Keeps the payload bits of the lead byte: five, four or three for one, two or three extra
    // bytes.
    char32_t C = Lead & (0x3F >> Extra);
    for (INT i = 0; i < Extra; i++)
    {
        // S stays just past the lead byte until the whole sequence has passed, so after a failure
        // the following bytes are decoded afresh.
        if ((S[i] & 0xC0) != 0x80)
            return Replacement; // stops at the terminator too
        C = (C << 6) | (S[i] & 0x3F);
    }
    static const char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, values past the Unicode range and encoded surrogates. E0 80 80
    // decodes to 0, below the 0x800 that three bytes require.
    if (C < Smallest[Extra] || C > 0x10FFFF || IsHighSurrogate(C) || IsLowSurrogate(C))
        return Replacement;
    S += Extra;
    return C;
}
} // namespace

std::u16string appFromAnsi(const ANSICHAR* S)
{
    std::u16string Out;
    // Going through unsigned char prevents sign extension: byte E9 becomes 0x00E9, not 0xFFE9. A
    // null S gives an empty text.
    for (; S && *S; S++)
        Out += static_cast<TCHAR>(static_cast<unsigned char>(*S));
    return Out;
}

std::string appToAnsi(const TCHAR* S)
{
    std::string Out;
    // Units above 0xFF have no 8-bit form here, so a surrogate pair turns into two question marks.
    for (; S && *S; S++)
        Out += *S <= 0xFF ? static_cast<char>(*S) : '?';
    return Out;
}

std::string appToUtf8(const TCHAR* S)
{
    std::string Out;
    for (; S && *S; S++)
    {
        char32_t C = *S;
        // S[1] can be read because *S is not the terminator; at worst it is the terminator, which
        // is no low surrogate. A pair consumes both units: D83D DE00 gives 0x1F600. A lone
        // surrogate is replaced.
        if (IsHighSurrogate(C) && IsLowSurrogate(S[1]))
            C = 0x10000 + ((C - 0xD800) << 10) + (*++S - 0xDC00);
        else if (IsHighSurrogate(C) || IsLowSurrogate(C))
            C = Replacement;
        AppendUtf8(Out, C);
    }
    return Out;
}

std::u16string appFromUtf8(const char* S)
{
    std::u16string Out;
    if (!S)
        return Out;
    const unsigned char* P = reinterpret_cast<const unsigned char*>(S);
    // DecodeUtf8 consumes at least one byte per call, so malformed input cannot stall the loop.
    while (*P)
        AppendUtf16(Out, DecodeUtf8(P));
    return Out;
}
