// Big5 (code page 950) <-> 16-bit texts over iconv. Each direction is opened
// once and kept (the game thread is the only user). A byte sequence that is
// not Big5 becomes U+FFFD: one for each bad lead byte, taking its trail byte
// with it unless that byte is ASCII, which is read again on its own.
#include "CodePage.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <string>

namespace CodePageLocal
{
constexpr TCHAR Replacement = 0xFFFD;

// Without the code page the installation cannot read its own data: fatal.
iconv_t OpenConverter(const char* To, const char* From)
{
    iconv_t Cd = iconv_open(To, From);
    if (Cd == reinterpret_cast<iconv_t>(-1))
        appErrorf(TEXT("Cannot open the code-page conversion from %hs to %hs"), From, To);
    return Cd;
}

iconv_t FromBig5()
{
    static iconv_t Cd = OpenConverter("UTF-16LE", "CP950");
    return Cd;
}

iconv_t ToBig5()
{
    static iconv_t Cd = OpenConverter("CP950", "UTF-16LE");
    return Cd;
}

bool IsLeadByte(unsigned char B)
{
    return B >= 0x81 && B <= 0xFE;
}

// Decodes Len bytes of Big5 into 16-bit units, giving each to Sink; Sink
// returns false to stop early.
template <class TSink> void DecodeBig5(const ANSICHAR* Src, size_t Len, TSink&& Sink)
{
    iconv_t Cd = FromBig5();
    iconv(Cd, nullptr, nullptr, nullptr, nullptr);
    char* In = const_cast<char*>(Src);
    size_t InLeft = Len;
    while (InLeft > 0)
    {
        TCHAR Units[256];
        char* Out = reinterpret_cast<char*>(Units);
        size_t OutLeft = sizeof(Units);
        const size_t Result = iconv(Cd, &In, &InLeft, &Out, &OutLeft);
        const int Error = Result == static_cast<size_t>(-1) ? errno : 0;
        const size_t Count = (sizeof(Units) - OutLeft) / sizeof(TCHAR);
        for (size_t i = 0; i < Count; i++)
            if (!Sink(Units[i]))
                return;
        if (Error == EILSEQ || Error == EINVAL)
        {
            // A bad or unfinished sequence at In: one replacement for its lead.
            const unsigned char Lead = static_cast<unsigned char>(*In);
            const bool TakeTrail =
                IsLeadByte(Lead) && InLeft > 1 && static_cast<unsigned char>(In[1]) >= 0x80;
            const size_t Skip = TakeTrail ? 2 : 1;
            In += Skip;
            InLeft -= Skip;
            iconv(Cd, nullptr, nullptr, nullptr, nullptr);
            if (!Sink(Replacement))
                return;
        }
        else if (Error && Error != E2BIG)
            return;
    }
}

// The bytes of a text up to its terminator or Max, whichever comes first.
size_t TextBytes(const ANSICHAR* Src, INT Max)
{
    if (!Src)
        return 0;
    return Max < 0 ? std::strlen(Src) : strnlen(Src, static_cast<size_t>(Max));
}

bool IsSurrogatePair(const TCHAR* Units, size_t Count)
{
    return Count >= 2 && Units[0] >= 0xD800 && Units[0] <= 0xDBFF && Units[1] >= 0xDC00 && Units[1] <= 0xDFFF;
}

// Encodes Src to Big5 into Dest, at most DestBytes bytes without splitting a
// character; units Big5 lacks become '?'. Returns the bytes written.
size_t EncodeBig5(const TCHAR* Src, char* Dest, size_t DestBytes)
{
    iconv_t Cd = ToBig5();
    iconv(Cd, nullptr, nullptr, nullptr, nullptr);
    char* In = reinterpret_cast<char*>(const_cast<TCHAR*>(Src));
    size_t InLeft = appStrlen(Src) * sizeof(TCHAR);
    char* Out = Dest;
    size_t OutLeft = DestBytes;
    while (InLeft > 0)
    {
        if (iconv(Cd, &In, &InLeft, &Out, &OutLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG || OutLeft == 0)
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // Unmappable: one '?' for the character (a surrogate pair is one).
        *Out++ = '?';
        OutLeft--;
        const TCHAR* Unit = reinterpret_cast<const TCHAR*>(In);
        const size_t Units = IsSurrogatePair(Unit, InLeft / sizeof(TCHAR)) ? 2 : 1;
        In += Units * sizeof(TCHAR);
        InLeft -= Units * sizeof(TCHAR);
        iconv(Cd, nullptr, nullptr, nullptr, nullptr);
    }
    return DestBytes - OutLeft;
}
} // namespace CodePageLocal

INT winGetSizeUNICODE(const ANSICHAR* Src)
{
    INT Count = 0;
    CodePageLocal::DecodeBig5(Src, CodePageLocal::TextBytes(Src, -1),
                              [&Count](TCHAR)
                              {
                                  ++Count;
                                  return true;
                              });
    return Count + 1;
}

INT winToUNICODE(TCHAR* Dest, const ANSICHAR* Src, INT DestChars)
{
    if (!Dest || DestChars <= 0)
        return 0;
    INT Count = 0;
    CodePageLocal::DecodeBig5(Src, CodePageLocal::TextBytes(Src, -1),
                              [&](TCHAR U)
                              {
                                  if (Count >= DestChars - 1)
                                      return false;
                                  Dest[Count++] = U;
                                  return true;
                              });
    Dest[Count] = 0;
    return Count;
}

INT winGetSizeANSI(const TCHAR* Src)
{
    return static_cast<INT>(appStringToBig5(Src).size()) + 1;
}

INT winToANSI(ANSICHAR* Dest, const TCHAR* Src, INT DestBytes)
{
    if (!Dest || DestBytes <= 0)
        return 0;
    const size_t Written = Src ? CodePageLocal::EncodeBig5(Src, Dest, DestBytes - 1) : 0;
    Dest[Written] = 0;
    return static_cast<INT>(Written);
}

FString appBig5ToString(const ANSICHAR* Src, INT SrcBytes)
{
    std::u16string Text;
    CodePageLocal::DecodeBig5(Src, CodePageLocal::TextBytes(Src, SrcBytes),
                              [&Text](TCHAR U)
                              {
                                  Text += U;
                                  return true;
                              });
    return FString(std::move(Text));
}

std::string appStringToBig5(const TCHAR* Src)
{
    if (!Src)
        return std::string();
    // Two bytes a unit at most.
    std::string Bytes(appStrlen(Src) * 2, '\0');
    Bytes.resize(CodePageLocal::EncodeBig5(Src, Bytes.data(), Bytes.size()));
    return Bytes;
}
