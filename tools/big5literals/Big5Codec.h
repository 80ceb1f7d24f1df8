// Big5 bytes of UTF-8 text, by the C library's converter for code page 950:
// the same converter the compiler's -fexec-charset=CP950 uses, so that the
// bytes written as escapes are the bytes the compiler would have produced.
#pragma once

#include <string>

namespace Big5Literals
{
// False when the text holds a character without a Big5 form (or is not
// valid UTF-8); Big5 is then undefined.
bool Utf8ToBig5(const std::string& Utf8, std::string& Big5);
// The UTF-8 form of a code point (of a universal character name).
std::string CodePointToUtf8(unsigned long CodePoint);
} // namespace Big5Literals
