/*
 * Converts UTF-8 text to code page 950 and encodes single code points as UTF-8. The conversion
 * goes through one iconv handle, opened at first use and shared by later calls, so calls must not
 * overlap. Text that cannot be converted gives false, while a missing converter throws.
 */
#include "Big5Codec.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace Big5Literals
{
namespace
{
// One converter for the whole run; code page 950 keeps no shift state, so
// every call may start afresh.
iconv_t Converter()
{
    static iconv_t Handle = []
    {
        iconv_t H = iconv_open("CP950", "UTF-8");
        if (H == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("this C library cannot convert UTF-8 to CP950");
        return H;
    }();
    return Handle;
}
} // namespace

bool Utf8ToBig5(const std::string& Utf8, std::string& Big5)
{
    iconv_t H = Converter();
    // Drops any state a failed call left in the handle.
    iconv(H, nullptr, nullptr, nullptr, nullptr);
    std::string In = Utf8;
    // Big5 never takes more bytes than UTF-8 for the same characters.
    std::string Out(In.size() + 1, '\0');
    char* InPtr = In.data();
    size_t InLeft = In.size();
    char* OutPtr = Out.data();
    size_t OutLeft = Out.size();
    if (iconv(H, &InPtr, &InLeft, &OutPtr, &OutLeft) == static_cast<size_t>(-1) || InLeft != 0)
        return false;
    // OutLeft counts unused bytes: one three-byte character that becomes two bytes leaves 2 of 4.
    Out.resize(Out.size() - OutLeft);
    // Assigned only on success, so a failed call leaves the caller's string alone.
    Big5 = Out;
    return true;
}

std::string CodePointToUtf8(unsigned long C)
{
    std::string S;
    if (C < 0x80)
        S += static_cast<char>(C);
    else if (C < 0x800)
    {
        S += static_cast<char>(0xC0 | (C >> 6));
        S += static_cast<char>(0x80 | (C & 0x3F));
    }
    else if (C < 0x10000)
    {
        // For example, 0x4E2D becomes E4 B8 AD.
        S += static_cast<char>(0xE0 | (C >> 12));
        S += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        S += static_cast<char>(0x80 | (C & 0x3F));
    }
    else
    {
        S += static_cast<char>(0xF0 | (C >> 18));
        S += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        S += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        S += static_cast<char>(0x80 | (C & 0x3F));
    }
    return S;
}
} // namespace Big5Literals
